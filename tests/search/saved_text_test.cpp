/*
 * Pins down the text in which searches are saved: groups in parentheses, the first of which
 * numbers the search type, with each string preceded by its length. examples() pairs searches with
 * their exact text, and the tests write, read, cut and damage such texts. Writing, reading and
 * comparing look up an implementer by type number in a shared registry, so the fixture registers
 * the types first. One test empties that registry and fills it again.
 */
#include <cmath>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "fixtures/continental_locale.h"
#include "fixtures/throws.h"
#include "search/advanced/advanced_metadata_search.h"
#include "search/registration.h"
#include "search/registry.h"
#include "search/saved_text/forms.h"
#include "search/smart_text/smart_text_search.h"
#include "support/text/iso_time.h"

namespace {

using namespace kest_util;
using lmg_util::from_iso_text;

constexpr const char* no_implementer =
    "No search_criteria implementer is defined for the search type passed in.";

class SavedText : public testing::Test {
protected:
    SavedText() { register_search_types(1); }

    static bool equal(const search_criteria& a, const search_criteria& b) {
        // The types are compared first because an implementer casts both values to its own type
        // and throws boost::bad_any_cast on another.
        return a.type() == b.type() && find_search_implementer(a.type()).equal(a.value(), b.value());
    }

    static search_criteria read(const std::string& text) {
        search_criteria criteria;
        deserialize_search_criteria(criteria, text, 0);
        return criteria;
    }

    static advanced_metadata_search one_term(const search_term& term) {
        return advanced_metadata_search({{{.term = term}}});
    }

    static search_term read_back(const search_term& term) {
        return read(serialize_search_criteria(one_term(term)))
            .get<advanced_metadata_search>()
            .term_set()
            .terms.at(0)
            .term;
    }
};

std::vector<std::pair<search_criteria, std::string>> examples() {
    const date_criteria range{from_iso_text("20071225T010203"), from_iso_text("20080101T000000.000250")};
    // The numbers differ so that two swapped fields show in the text. Its order is not that of the
    // members: the date and both strings are written after 4 and before 5.
    search_term term{1, condition_kind{2}, 3,    4,   5,   6,        "t", "t2", range.begin,
                     7, period_unit{8},    9000, 0.5, "l", {12, -45}};
    term.place.set_id(10);
    // A string's length counts bytes, so "é),(" is written with 5, and its parentheses and commas
    // need no escaping because the length says where it ends. The default term shows the unset
    // values: not-a-date-time, and -181, -91 and -1 for the place.
    return {
        {{}, "(1)"},
        {user_tag_search{{12, 13}}, "(2)(12,13)()"},
        {user_tag_search{{}, {-12345}}, "(2)()(-12345)"},
        {simple_metadata_string_search{{7}, "Ann", match_mode::begins_with}, "(3)(1)(3)Ann(7)"},
        {filename_search{"dsc"}, "(4)(3)dsc"},
        {not_tagged_search{"é),("}, "(5)(5)é),("},
        {media_has_metadata_search{1234567}, "(6)(1234567)"},
        {all_media_stacks_search{}, "(7)"},
        {all_version_stacks_search{}, "(8)"},
        {history_tag_search{{4, 5}, "x"}, "(9)(4,5)(1)x"},
        {creation_usage_search{{8}}, "(10)(8)"},
        {calendar_day_search{{2007, 12, 25}}, "(11)(15)20071225T000000"},
        {advanced_metadata_search({.match_all = true}), "(12)(0)(1)1(0)"},
        {advanced_metadata_search({{{"n", term, true}, {}}, false, "set"}),
         "(12)(3)set(1)0(2)"
         "(1)(2)(3)(4)(15)20071225T010203(1)t(2)t2(5)(6)(7)(8)(9000)(0.5)(1)l(12)(-45)(10)(1)n(1)1"
         "(0)(0)(0)(0)(15)not-a-date-time(0)(0)(0)(0)(0)(0)(0)(0)(0)(-181)(-91)(-1)(0)(1)0"},
        {unknown_date_search{}, "(13)"},
        {smart_text_search{{make_token(tag_criteria{"beach"}), make_token(text_operator::or_op),
                            make_token(file_criteria{"dsc"})},
                           "beach or dsc"},
         "(14)(3)(0)(0)(5)beach(1)(1)(0)(1)(3)dsc(12)beach or dsc"},
        {smart_text_search{{make_token(metadata_criteria{"m", metadata_field::notes}), make_token(range),
                            make_token(all_criteria{{"t"}, {"f"}, {"m", metadata_field::make}})},
                           "x"},
         "(14)(3)(0)(2)(1)m(4)(0)(3)(20071225T010203,20080101T000000.000250)"
         "(0)(4)(1)t(1)f(1)m(1)(14000101T000000,99991231T235959.999999)(1)x"},
    };
}

TEST_F(SavedText, EveryTypeIsWrittenAndReadBackWhateverTheLocale) {
    // Held for the whole test, so that numbers such as 0.5 and 1234567 must come out without the
    // locale's own separators.
    const fixtures::continental_locale host;
    const auto all = examples();
    for (const auto& [criteria, text] : all) {
        SCOPED_TRACE(text);
        EXPECT_EQ(serialize_search_criteria(criteria), text);
        // Starts as another type, so the read has to replace the type as well as the value.
        search_criteria back = filename_search{"before"};
        // Reading starts at offset 2 and returns the position just after the search, so the
        // "(more)" behind it must be left alone.
        EXPECT_EQ(deserialize_search_criteria(back, "xy" + text + "(more)", 2), 2 + text.size());
        EXPECT_EQ(serialize_search_criteria(back), text);
        for (const auto& [other, other_text] : all) {
            // Each example equals itself and none of the others, which also covers examples of the
            // same type with different values.
            EXPECT_EQ(equal(back, other), text == other_text) << other_text;
        }
    }
}

TEST_F(SavedText, TextThatEndsEarlyThrowsAndLeavesTheTargetUnlessOnlyItsLastStringIsCut) {
    for (const auto& [criteria, text] : examples()) {
        for (std::size_t length = 0; length < text.size(); ++length) {
            SCOPED_TRACE(text.substr(0, length));
            search_criteria target = filename_search{"before"};
            try {
                // A cut inside the last string is accepted, and the position returned is the one
                // the whole string would have had: "(4)(3)ds" still gives 9.
                EXPECT_EQ(deserialize_search_criteria(target, text.substr(0, length), 0), text.size());
            } catch (const std::exception&) {
                // A read that throws must not have assigned anything, however far it got.
                EXPECT_TRUE(equal(target, filename_search{"before"}));
            }
        }
    }
    // A string takes what is there when its length promises more, even at the largest int.
    EXPECT_EQ(read("(4)(2147483647)ds").get<filename_search>().text, "ds");
}

TEST_F(SavedText, EachDamageHasItsError) {
    const std::string tail = " was not serialized properly and could not be deserialized";
    // In "(2))" the lone parenthesis is taken as the unchecked opening byte, so the closing one is
    // missing. A count of 2147483647 with one token behind it ends in the error for missing data.
    // The known types run from 1 to 14, so 0 and 15 have no implementer.
    const std::pair<const char*, std::string> cases[] = {
        {"(2)(1", "The data" + tail},
        {"(2))", "The data" + tail},
        {"(14)(2147483647)(1)(0)", "The data" + tail},
        {"(12)(0)(1)1(2147483647)", "The data" + tail},
        {"()", "The number" + tail + "."},
        {"(6)(1,2)", "The number" + tail + "."},
        {"(4)()", "The string" + tail + "."},
        {"(4)(-1)dsc", "The string" + tail + "."},
        {"(14)(1)(0)(3)(20071225T000000)(0)", "The date range" + tail},
        {"(0)", no_implementer},
        {"(15)", no_implementer},
    };
    for (const auto& each : cases) {
        EXPECT_THROW_TEXT(read(each.first), std::runtime_error, each.second) << each.first;
    }
    // These groups are well formed but their contents do not convert: an empty item, a space,
    // 2147483648 as one more than an int holds, a flag of 2. The bad dates have 14 and 16
    // characters with a matching length, so the date itself fails and not the string.
    for (const char* text :
         {"(2)(1,,2)()", "( 1)", "(6)(2147483648)", "(6)(1.000)", "(12)(0)(1)2(0)", "(11)(14)2007122T000000",
          "(11)(16)200712250T000000", "(14)(1)(0)(3)(+infinity,2007122T000000)(0)"}) {
        EXPECT_THROW(read(text), boost::bad_lexical_cast) << text;
    }
    // The digits parse, but the time does not exist: 31 February, and 99 hours into the last day
    // of 9999.
    for (const char* text : {"(11)(15)20070231T000000", "(11)(15)99991231T990000"}) {
        EXPECT_THROW(read(text), std::out_of_range) << text;
    }
}

TEST_F(SavedText, TheOpeningByteIsNotChecked) {
    // The bytes x and y stand where parentheses belong; a group is ended by its closing one. A
    // plus sign before a number is accepted.
    EXPECT_EQ(read("x6)y+5)").get<media_has_metadata_search>().description_id, 5);
}

TEST_F(SavedText, UnknownTokensAreDroppedAndUnknownCriteriaKept) {
    // Three tokens are announced. The first has the unknown kind 5 and is dropped, so the count is
    // written back as 2. The second is text criteria of the unknown type 9 and the third an
    // operator 7; both are kept.
    const search_criteria criteria = read("(14)(3)(5)(0)(9)(1)(7)(0)");
    EXPECT_EQ(serialize_search_criteria(criteria), "(14)(2)(0)(9)(1)(7)(0)");
    // Unknown criteria are unequal even to themselves, so a search that holds them does not equal
    // itself.
    EXPECT_FALSE(equal(criteria, criteria));
    const smart_text_token unknown{.kind = token_kind{3}};
    EXPECT_FALSE(unknown == unknown);
}

TEST_F(SavedText, WhatTheFormatDoesNotCarryIsLost) {
    // Coordinates are saved as whole numbers cut towards zero: 12.7 becomes 12 and -45.2 becomes
    // -45.
    search_term term{.place = {12.7, -45.2}};
    term.place.set_id(0);
    EXPECT_TRUE(read_back(term).place == geo_point(12, -45));
    // Neither 1e300 nor NaN has a value as an int, so both come back as the unset coordinates.
    EXPECT_TRUE(read_back({.place = {1e300, std::nan("")}}).place == geo_point());

    advanced_metadata_search search({}, {.iso_speeds = {100}});
    // The name and the flag are read before the announced term turns out to be missing, yet the
    // search must stay as it was, with its ISO speeds.
    EXPECT_THROW(search.from_string("(1)x(1)1(1)", 0), std::runtime_error);
    EXPECT_TRUE(search == advanced_metadata_search({}, {.iso_speeds = {100}}));
    // The ISO speeds are not in the text, and a successful read replaces the whole search, so they
    // are gone afterwards.
    search.from_string(search.to_string(), 0);
    EXPECT_TRUE(search == advanced_metadata_search());

    smart_text_token token = make_token(all_criteria{.is_date = true});
    token.from_string(token.to_string(), 0);
    EXPECT_FALSE(token.get<text_search_criteria>().get<all_criteria>().is_date);
}

TEST_F(SavedText, EqualityLooksAtWhatASearchAsksFor) {
    // The tokens decide; the text kept beside them does not count.
    EXPECT_TRUE(equal(smart_text_search{{{}}, "one"}, smart_text_search{{{}}, "other"}));
    EXPECT_FALSE(make_token(tag_criteria{"x"}) == make_token(file_criteria{"x"}));
    EXPECT_FALSE(make_token(text_operator::and_op) == make_token(text_operator::or_op));
    EXPECT_FALSE(equal(one_term({.op = 1}), one_term({.op = 2})));
    EXPECT_THROW(find_search_implementer(7).equal(all_media_stacks_search(), all_version_stacks_search()),
                 boost::bad_any_cast);
    // Implementer 4 belongs to filename_search. Another type that also holds just a string is not
    // converted.
    EXPECT_THROW(find_search_implementer(4).to_string(not_tagged_search()), boost::bad_any_cast);
}

TEST(SearchRegistry, OnlyTheFirstRegistrationCounts) {
    // Both have to be reset. With the registration still in place, register_search_types would do
    // nothing and the registry would stay empty.
    search_implementers().clear();
    search_registration() = {};
    EXPECT_THROW_TEXT(serialize_search_criteria({}), std::runtime_error, no_implementer);
    register_search_types(5);
    // The second call changes neither the value nor the implementers.
    register_search_types(0);
    EXPECT_EQ(search_registration_value(), 5);
    EXPECT_EQ(search_implementers().size(), 14U);
}

TEST(SavedForms, PairBoxAndFlagsFollowEachOther) {
    const fixtures::continental_locale host;
    // Box numbers keep six significant digits, so 1234567 is written as 1.23457e+06 and comes back
    // as 1234570.
    const std::string text = write_serialized_list(std::vector<std::string>{"a", "b"}) +
                             write_serialized_pair(1, -5) + write_serialized_box(0.5F, 1, -2, 1234567) +
                             write_media_type_data({true, false, true});
    ASSERT_EQ(text, "(a,b)(1,-5)(0.5,1,-2,1.23457e+06)(101)");

    int low = 0, high = 0;
    float box[4] = {};
    media_type_data flags;
    // Each reader returns the position after its group, which is where the next one starts. The
    // list "(a,b)" is skipped first.
    unsigned position = read_rating_range(text, skip_serialized_group(text, 0), low, high);
    position = read_serialized_box(text, position, box[0], box[1], box[2], box[3]);
    EXPECT_EQ(parse_media_type_data(text, position, flags), text.size());
    // The pair is kept in the order written, even though the first number is the larger.
    EXPECT_EQ(std::pair(low, high), std::pair(1, -5));
    EXPECT_THAT(box, testing::ElementsAre(0.5F, 1, -2, 1234570));
    EXPECT_TRUE(flags == media_type_data({true, false, true}));

    EXPECT_THROW_TEXT(read_rating_range("(1)", 0, low, high), std::runtime_error,
                      testing::StartsWith("The rating range"));
    EXPECT_THROW_TEXT(parse_media_type_data("(101", 0, flags), std::runtime_error,
                      testing::StartsWith("The media type"));
    // Position 9 lies beyond the five characters of the text.
    EXPECT_THROW(parse_media_type_data("(101)", 9, flags), std::runtime_error);
    EXPECT_THROW(parse_media_type_data("(121)", 0, flags), boost::bad_lexical_cast);
}

}  // namespace
