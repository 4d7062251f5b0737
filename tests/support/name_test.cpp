/*
 * Checks that equal texts give equal names, whether they come as a terminated string, as data with
 * a length or as lasting text that need not be copied. It also covers ordering, hashing and
 * creation from two threads at once. The last test checks the key that tells threads apart.
 */
#include "support/name.h"

#include <future>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "support/thread_key.h"

namespace {

TEST(Name, EqualTextsAreOneNameThatOutlivesThem) {
    // The temporary string is gone after this line, so the later checks read the name's own copy.
    const name_t album(std::string("album").c_str());
    const std::map<name_t, int> numbers = {{album, 1}, {name_t("albun"), 2}, {name_t("albu"), 3}};

    EXPECT_STREQ(album.c_str(), "album");
    EXPECT_EQ(numbers.at(name_t("album")), 1);
    EXPECT_EQ(numbers.size(), 3U);
    EXPECT_EQ(std::unordered_set({album, name_t("album"), name_t("albun")}).size(), 2U);
}

TEST(Name, EveryWayToSayNothingGivesTheEmptyName) {
    const name_t empty("");
    EXPECT_STREQ(empty.c_str(), "");
    for (const name_t name : {name_t(nullptr), name_t(nullptr, name_t::no_copy), name_t("text", 0)}) {
        EXPECT_EQ(name, empty);
    }
}

TEST(Name, DataAndLengthMeanExactlyThoseBytes) {
    const name_t whole("face tag");
    // There is no closing zero, so the length alone must end the reading.
    const std::vector<char> unterminated = {'f', 'a', 'c', 'e'};

    EXPECT_NE(name_t("face tag", 4), whole);
    EXPECT_STREQ(name_t("face tag", 4).c_str(), "face");
    EXPECT_EQ(name_t(unterminated.data(), unterminated.size()), name_t("face"));
}

TEST(Name, ALastingTextIsTakenAsItIsUnlessItIsKnownAlready) {
    // A name made with no_copy points at the given text, which therefore has to last as long as
    // the name; static arrays do.
    static const char fresh[] = "never copied";
    static const char known[] = "copied before";
    const name_t copy(known);

    // This compares addresses, not characters.
    EXPECT_EQ(name_t(fresh, name_t::no_copy).c_str(), fresh);
    EXPECT_EQ(name_t(known, name_t::no_copy), copy);
    EXPECT_NE(copy.c_str(), known);
}

TEST(Name, ThreadsAgreeOnNamesOfAnyLength) {
    const auto make_names = [] {
        std::vector<name_t> names;
        // Lengths run 1, 14, 27 and so on up to 5994, so entry i has 1 + 13 * i letters. Both
        // threads make the same names and may race to add each one.
        for (std::size_t length = 1; length < 6000; length += 13) {
            names.emplace_back(std::string(length, 'n').c_str());
        }
        return names;
    };
    auto other = std::async(std::launch::async, make_names);
    const std::vector<name_t> names = make_names();

    EXPECT_EQ(other.get(), names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(names[i].c_str(), std::string(1 + 13 * i, 'n'));
    }
}

TEST(ThreadKey, IsSteadyOnOneThreadAndDifferentOnAnother) {
    const int* const key = current_thread_key();

    // The pointer is just compared, never followed, as its thread may have ended.
    EXPECT_NE(std::async(std::launch::async, current_thread_key).get(), key);
    EXPECT_EQ(current_thread_key(), key);
}

}  // namespace
