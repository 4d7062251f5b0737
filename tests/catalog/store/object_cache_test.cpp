/*
 * Pins down the eviction order of a cache with room for two entries, by recording which lookups
 * had to call the loader.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "catalog/store/change_set.h"

namespace {

class ObjectCache : public testing::Test {
protected:
    /// Looks each letter up in turn, and returns those that had to be loaded.
    std::string misses_of(std::string_view keys) {
        std::string misses;
        for (const char key : keys) {
            const auto load = [&](char) { return misses.append(1, key).back(); };
            EXPECT_EQ(cache_.get(key, load), key);
        }
        return misses;
    }

    kest::object_cache<char, char> cache_{2};
};

TEST_F(ObjectCache, ForgetsTheOldestEntryHoweverRecentlyItWasUsed) {
    // Loading c evicts a although a was just used; loading a again then evicts b.
    EXPECT_EQ(misses_of("abacbca"), "abca");
}

TEST_F(ObjectCache, AnErasedKeyKeepsItsPlaceInTheQueue) {
    misses_of("a");
    cache_.erase('a');
    // The erased a still holds the oldest place, so loading b uses up that place and drops the
    // reloaded a.
    EXPECT_EQ(misses_of("aaba"), "aba");
}

TEST_F(ObjectCache, ALowerCapacityOnlyStopsItsGrowth) {
    misses_of("ab");
    cache_.capacity = 1;
    EXPECT_EQ(misses_of("abcbca"), "ca");
}

TEST_F(ObjectCache, AFailedLoadEvictsNothing) {
    misses_of("ab");
    EXPECT_THROW(cache_.get('c', [](char) -> char { throw std::runtime_error("no row"); }),
                 std::runtime_error);
    EXPECT_EQ(misses_of("abc"), "c");
}

}  // namespace
