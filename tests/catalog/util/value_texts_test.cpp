/*
 * Checks the text forms of crop rectangles and face data in both directions, including short,
 * malformed and overflowing input. The helpers fill the outputs with nines before parsing, so a
 * result shows whether the parser wrote zeros, wrote values or left an output alone.
 */
#include "catalog/util/value_texts.h"

#include <array>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "fixtures/continental_locale.h"

namespace {

using rect = std::array<unsigned, 4>;

rect parse_rect(std::string_view text) {
    rect sides{9, 9, 9, 9};
    kest_util::parse_crop_rect(text, sides[0], sides[1], sides[2], sides[3]);
    return sides;
}

/// Seven nines, after the text has been read over them.
std::string reread_face(std::string_view text) {
    int lead = 9;
    rect sides{9, 9, 9, 9};
    double real = 9;
    unsigned last = 9;
    kest_util::parse_face_data(text, lead, sides[0], sides[1], sides[2], sides[3], real, last);
    return kest_util::format_face_data(lead, sides[0], sides[1], sides[2], sides[3], real, last);
}

TEST(ValueTexts, ACropRectangleIsItsFirstFourNumbersOrZeros) {
    EXPECT_EQ(kest_util::format_crop_rect(0, 20, 30, 4294967295U), "0,20,30,4294967295");
    // Text after the fourth number is not looked at, so the x does no harm, while fewer than four
    // numbers give zeros and no error.
    EXPECT_EQ(parse_rect("1,2,3,4294967295,x"), (rect{1, 2, 3, 4294967295U}));
    EXPECT_EQ(parse_rect("1,2,3"), rect{});
    EXPECT_EQ(parse_rect(""), rect{});
    for (const char* text : {"1,x,3,4", "1,,3,4", "1, 2,3,4", "1,2,3,4294967296", "1,2,3,-", "1,2,3,+-4"}) {
        EXPECT_THROW(parse_rect(text), boost::bad_lexical_cast) << text;
    }
}

TEST(ValueTexts, FaceDataNeedsFourGroups) {
    EXPECT_EQ(reread_face("5#10,20,30,40#0.25#1"), "5#10,20,30,40#0.25#1");
    // Two of four sides give a rectangle of zeros, a fifth group is ignored, and the real number
    // is written back with six significant digits.
    EXPECT_EQ(reread_face("-5#1,2#+0.00000012345678#+1#more"), "-5#0,0,0,0#1.23457e-07#1");
    // With three groups nothing is assigned, so all the nines survive.
    EXPECT_EQ(reread_face("5#1,2,3,4#0.25"), "9#9,9,9,9#9#9");
    for (const char* text : {"x##1#1", "1###1", "1##0.5x#1", "1## 1#1", "1##+-1#1", "1##1#"}) {
        EXPECT_THROW(reread_face(text), boost::bad_lexical_cast) << text;
    }
}

TEST(ValueTexts, NumbersDoNotFollowTheHostsLocale) {
    // Must live until the end of the test, so that every conversion below runs under it.
    const fixtures::continental_locale host;
    EXPECT_EQ(kest_util::format_crop_rect(1000, 2, 3, 4), "1000,2,3,4");
    EXPECT_EQ(reread_face("1000#2000,2,3,4#1234.5#3000"), "1000#2000,2,3,4#1234.5#3000");
    EXPECT_THROW(parse_rect("1.000,2,3,4"), boost::bad_lexical_cast);
}

}  // namespace
