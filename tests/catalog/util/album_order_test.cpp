#include "catalog/util/album_order.h"

#include <algorithm>
#include <numeric>

#include "catalog/model/stacks.h"
#include "catalog/util/tag_kinds.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;

/// Items go by letters: a to e are loose, v and w a version stack, and p, q and r a media stack in which the
/// last two are a version stack.
class AlbumOrder : public fixtures::catalog_test {
protected:
    AlbumOrder() {
        commit([&] {
            media_ = add_media(static_cast<int>(letters.size()));
            kest::create_version(handle(), id('v'), id('w'));
            kest::create_version(handle(), id('q'), id('r'));
            kest::create_media_stack(handle(), items("pqr"));
            album = add_tag("album", kest_util::collection_tag_type());
        });
    }

    long id(char letter) const { return media_.at(letters.find(letter)); }

    ids items(std::string_view text) const {
        ids found;
        for (const char letter : text) {
            found.push_back(id(letter));
        }
        return found;
    }

    std::string spell(const ids& list) const {
        std::string text;
        for (const long each : list) {
            text += letters.at(std::find(media_.begin(), media_.end(), each) - media_.begin());
        }
        return text;
    }

    /// What the change makes of an album in that order.
    template <class Change>
    std::string changed(std::string_view order, const Change& change) {
        std::string result;
        abandon([&] {
            album.set_media_order(items(order));
            change();
            result = spell(album.get_ordered_media());
        });
        return result;
    }

    kest::tag album;

private:
    static constexpr std::string_view letters = "abcdevwpqr";

    ids media_;
};

TEST_F(AlbumOrder, AMediaStackGoesBeforeAVersionStack) {
    EXPECT_EQ(spell(kest_util::collapse_to_first_stack_media(handle(), items("rawvaq"))), "pav");
    EXPECT_EQ(spell(kest_util::collapse_to_first_version_stack_media(handle(), items("rawpvq"))), "qavp");
    EXPECT_EQ(spell(kest_util::expand_to_stack_members(handle(), items("rawa"))), "pqravwa");
}

TEST_F(AlbumOrder, ReorderedItemsShareThePlacesThatTheyHeld) {
    const auto reorder = [&](std::string_view order, std::string_view moving) {
        return changed(order, [&] { kest_util::reorder_album_media(album, items(moving)); });
    };
    EXPECT_EQ(reorder("abcde", "db"), "adcbe");
    EXPECT_EQ(reorder("avwbpqr", "rwq"), "apqrbvw");
    EXPECT_EQ(changed("ab",
                      [&] {
                          EXPECT_THROW_TEXT(kest_util::reorder_album_media(album, items("bca")),
                                            std::logic_error,
                                            "The original order contained media not in the album.");
                      }),
              "ab");
}

TEST_F(AlbumOrder, AppendingBringsWholeStacksAndMovesNothing) {
    EXPECT_EQ(changed("ab", [&] { kest_util::append_album_media(album, items("wacvc")); }), "abvwc");
}

TEST_F(AlbumOrder, AnInsertedItemLandsRightBehindItsAnchor) {
    const struct {
        const char* before;
        char anchor;
        char item;
        const char* after;
    } cases[] = {
        {"abc", 'a', 'e', "aebc"},    {"abc", 'a', 'c', "acb"},   {"abc", 'b', 'a', "bac"},
        {"abc", 'd', 'e', "abce"},    {"abc", 'd', 'a', "bca"},   {"abc", 'b', 'b', "abc"},
        {"avwb", 'v', 'a', "vwab"},   {"vwab", 'a', 'w', "avwb"}, {"pqra", 'r', 'p', "pqra"},
        {"pqra", 'p', 'w', "pqrvwa"}, {"a", 'v', 'w', "avw"},
    };
    for (const auto& each : cases) {
        const auto insert = [&] {
            kest_util::insert_album_media_after(album, id(each.anchor), id(each.item));
        };
        EXPECT_EQ(changed(each.before, insert), each.after) << each.item << " behind " << each.anchor;
    }
}

TEST_F(AlbumOrder, RemovingOneVersionTakesItsWholeStackOut) {
    ids removed;
    EXPECT_EQ(changed("abvwc", [&] { removed = kest_util::remove_album_media(album, items("wea")); }), "bc");
    EXPECT_EQ(spell(removed), "avw");
}

// A step that is quadratic in the album or in the stack runs into the suite's time limit.
TEST_F(AlbumOrder, FiftyThousandItemsAreReversedAroundAStackOfTenThousand) {
    const std::string stack_id = std::to_string(kest::get_media_stack_id_of_media(handle(), id('p')));
    sql("BEGIN; CREATE TEMP TABLE item AS"
        " WITH RECURSIVE up(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM up WHERE n < 49999) SELECT n FROM up;"
        "INSERT INTO tag_to_media_table (tag_id, media_id, media_index) SELECT " +
        std::to_string(album.get_id()) +
        ", 1000 + n, n FROM item;"
        "DELETE FROM media_stack_to_media_table;"
        "INSERT INTO media_stack_to_media_table (stack_tag_id, media_id, media_index) SELECT " +
        stack_id + ", 1000 + n, n FROM item WHERE n < 10000; COMMIT");
    ids reversed(50000);
    std::iota(reversed.rbegin(), reversed.rend(), 1000);
    ids expected = reversed;
    std::reverse(expected.end() - 10000, expected.end());

    abandon([&] {
        kest_util::reorder_album_media(album, reversed);
        EXPECT_TRUE(album.get_ordered_media() == expected);
    });
}

}  // namespace
