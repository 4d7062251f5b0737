/*
 * Checks version stacks and media stacks, the sort dates derived from them, and what happens to
 * both when an item is removed. The fixture commits a small set of items, and each test changes it
 * in commit or abandon, then compares the handles, the raw tables and the stamps left by the
 * latest commit. Both stack kinds are tags, and an item's place in them decides the date by which
 * it sorts. A version stack inside a media stack moves as one block, so a change to either kind
 * has to keep the other in step.
 */
#include "catalog/model/stack_sorter.h"
#include "catalog/store/errors.h"
#include "catalog/util/metadata.h"
#include "database/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using fixtures::rows;

/// The version stack c, b, a, each made from the next, and the loose items x and y.
/// They are dated 2001 (a) to 2005 (y).
class Stacks : public fixtures::catalog_test {
protected:
    // The ids below are member initializers and so exist before this body runs. Items are dated
    // first, then b is made from a and c from b; the second call returns the stack with all three.
    Stacks() {
        commit([&] {
            int year = 2001;
            for (const long id : m) {
                set_year(id, year++);
            }
            kest::create_version(handle(), b, a);
            versions = kest::create_version(handle(), c, b);
        });
    }

    kest::media item(long id) const { return kest::load_media(handle(), id); }
    kest::media_stack pile(const ids& members) const { return kest::create_media_stack(handle(), members); }

    void set_year(long id, int year) const {
        item(id).set_date(
            {boost::posix_time::ptime(boost::gregorian::date(year, 1, 1)), kest::date_precision::year});
    }

    /// The last digit of the year by which each item sorts, from a to y.
    std::string sort_years(const std::string& table) const {
        return sql("SELECT group_concat(substr(search_date_begin, 4, 1), '') FROM (SELECT * FROM " + table +
                   "_sort_table ORDER BY media_id)")
            .front();
    }

    rows stack_tags() const {
        return sql("SELECT type_name FROM tag_table WHERE type_name LIKE '%stack' ORDER BY id");
    }

    // Must stay declared before a to y, as members are initialized in the order of declaration and
    // those read m.
    const ids m = commit([&] { return add_media(5); });
    const long a = m[0], b = m[1], c = m[2], x = m[3], y = m[4];
    kest::version_stack versions;
};

using MediaRemoval = Stacks;

TEST_F(Stacks, AStackIsANamelessTagInTheStackNamespace) {
    const kest::media_stack stack = commit([&] { return pile({y, x}); });
    // The three flags are added up, so 0 means that none is set. The inner join drops the
    // namespaces, which have no parent row.
    EXPECT_EQ(
        sql("SELECT t.type_name, t.name, t.media_is_ordered + t.can_tag_media + t.can_have_children, p.name"
            " FROM tag_table t JOIN tag_table p ON p.id = t.parent_id ORDER BY t.id"),
        (rows{"version_stack||0|stack_ns", "stack||0|stack_ns"}));
    EXPECT_EQ(kest::get_media_stack_of_media(handle(), x).get_media(), (ids{y, x}));
    EXPECT_EQ(kest::get_version_stack_of_media(handle(), a).get_media(), (ids{c, b, a}));
    // The ids are swapped on purpose: both stacks are tags, so a lookup has to check the kind as
    // well as the id.
    EXPECT_THROW(kest::get_media_stack(handle(), versions.get_id()), kest::database_state_invalid_error);
    EXPECT_THROW(kest::get_version_stack(handle(), stack.get_id()), kest::database_state_invalid_error);
    EXPECT_THROW_TEXT(kest::get_media_stack_id_of_media(handle(), a), std::runtime_error,
                      ::testing::StartsWith("There were no results for the query:\n"));
}

TEST_F(Stacks, VersionsLeadBackToTheirRootUnlessTheFileIsDamaged) {
    EXPECT_EQ(kest::get_version_parent(handle(), c), b);
    EXPECT_EQ(kest::get_version_parent(handle(), a), 0);
    EXPECT_EQ(kest::get_version_root(handle(), c), a);
    EXPECT_EQ(kest::get_version_root(handle(), x), x);

    // Parent 0 marks the root. Giving a the parent b, while b still has the parent a, closes a
    // loop that the climb from c can never leave, so it has to be noticed.
    sql("UPDATE version_stack_to_media_table SET parent_id = " + std::to_string(b) + " WHERE parent_id = 0");
    EXPECT_THROW(kest::get_version_root(handle(), c), kest::database_state_invalid_error);
}

TEST_F(Stacks, ANewVersionGoesOnTopAlsoInsideAMediaStack) {
    abandon([&] {
        const kest::media_stack stack = pile({x, c, b, a});
        // y is made from a but goes above c, since the place on top does not depend on the parent.
        // In the media stack it lands just before c and behind x, which keeps the versions
        // together.
        kest::create_version(handle(), y, a);
        EXPECT_EQ(versions.get_media(), (ids{y, c, b, a}));
        EXPECT_EQ(stack.get_media(), (ids{x, y, c, b, a}));
        EXPECT_EQ(kest::get_version_parent(handle(), y), a);
    });
}

TEST_F(Stacks, ARemovedVersionPassesItsChildrenOnAndTheLastButOneEndsTheStack) {
    // c was made from b and now hangs from a. The item taken out is stamped along with those that
    // stay, and b sorts by its own 2002 again, hence "32345".
    commit([&] { versions.remove_media(b); });
    EXPECT_EQ(versions.get_media(), (ids{c, a}));
    EXPECT_EQ(kest::get_version_parent(handle(), c), a);
    EXPECT_EQ(sort_years("version_stack"), "32345");
    EXPECT_EQ(stamped_media(), (ids{a, b, c}));
    EXPECT_EQ(stamped_tags(), ids{versions.get_id()});

    // Only c would be left, so the stack tag goes too and c is no longer in a stack.
    commit([&] { versions.remove_media(a); });
    EXPECT_FALSE(kest::is_media_in_version_stack(handle(), c));
    EXPECT_EQ(sort_years("version_stack"), "12345");
    EXPECT_EQ(stack_tags(), rows{});
}

TEST_F(Stacks, RemovingAStrangerHarmsNeitherVersionStack) {
    abandon([&] {
        const kest::version_stack pair = kest::create_version(handle(), y, x);
        // Both items are in a version stack, just not in the one asked, so a check for membership
        // in some stack would not be enough.
        EXPECT_THROW(pair.remove_media(b), std::logic_error);
        EXPECT_THROW(versions.remove_media(x), std::logic_error);
        EXPECT_EQ(pair.get_media(), (ids{y, x}));
        EXPECT_EQ(versions.get_media(), (ids{c, b, a}));
    });
}

TEST_F(Stacks, AMediaStackFollowsTheChangesOfAVersionStackInIt) {
    const kest::media_stack stack = commit([&] { return pile({c, b, a, x, y}); });
    // The new top a, from 2001, now heads the media stack as well, so all five items sort by 1
    // there. In the version table only a, b and c do, hence "11145".
    commit([&] { versions.reorder_media({a, c, b}); });
    EXPECT_EQ(stack.get_media(), (ids{a, c, b, x, y}));
    EXPECT_EQ(sort_years("media_stack"), "11111");
    EXPECT_EQ(sort_years("version_stack"), "11145");

    // c leaves the version stack but stays in the media stack. It moves behind b, because a and b
    // must stay side by side.
    commit([&] { versions.remove_media(c); });
    EXPECT_EQ(stack.get_media(), (ids{a, b, c, x, y}));
    commit([&] { item(x).remove(true); });
    EXPECT_EQ(stack.get_media(), (ids{a, b, c, y}));
}

TEST_F(Stacks, VersionsThatAnotherProgramLeftOutOfOrderAreGatheredByTheNextChange) {
    const ids more = commit([&] { return add_media(2); });
    const long p = more[0], q = more[1];
    const kest::version_stack pair = commit([&] { return kest::create_version(handle(), q, p); });
    const kest::media_stack stack = commit([&] { return pile({c, b, a, x, y, q, p}); });
    // Writes the table directly, past the model, so that c ends up behind q and p and away from b
    // and a.
    const auto scatter = [&] {
        sql("UPDATE media_stack_to_media_table SET media_index = 99 WHERE media_id = " + std::to_string(c));
    };
    scatter();
    // Only the pair is reordered, yet the whole media stack is put right: c returns to the front
    // of b and a, in version order. Removing x below has the same effect.
    commit([&] { pair.reorder_media({p, q}); });
    EXPECT_EQ(stack.get_media(), (ids{c, b, a, x, y, p, q}));
    scatter();
    commit([&] { item(x).remove(true); });
    EXPECT_EQ(stack.get_media(), (ids{c, b, a, y, p, q}));
}

TEST_F(Stacks, AMediaStackThatHasEndedTakesNoMembers) {
    commit([&] {
        const kest::media_stack stack = pile({x, y});
        stack.remove();
        // The handle still holds the id of the removed tag, so this must fail and not link items
        // to a tag that is gone.
        EXPECT_THROW(stack.set_media({x, y}), std::runtime_error);
    });
    EXPECT_FALSE(kest::is_media_stacked(handle(), x));
}

TEST_F(Stacks, BrokenRulesAreRefused) {
    abandon([&] {
        // One order is too short, one has the right length but repeats a, and one swaps c for the
        // stranger x. A comparison of lengths alone would pass the last two.
        for (const ids& order : {ids{a, b}, ids{a, a, b}, ids{a, b, x}}) {
            EXPECT_THROW_TEXT(versions.reorder_media(order), std::logic_error,
                              "Cannot add or remove media in a version stack using reorder_media");
        }
        const kest::media_stack stack = pile({x, y});
        // The first list lacks a, the second has all versions but not in version order, and the
        // third has x between them. All three are refused with the same message.
        for (const ids& members : {ids{x, c, b}, ids{a, b, c}, ids{c, b, x, a}}) {
            EXPECT_THROW_TEXT(stack.set_media(members), std::logic_error,
                              "If media in a version_stack is stacked, it must all be added to the stack");
        }
        EXPECT_THROW_TEXT(stack.replace_media({x}), std::logic_error,
                          "A media_stack must be comprised of at least 2 media.");
        EXPECT_THROW_TEXT(pile({c, b, a, x}), std::logic_error,
                          "Could not set the stack media, since some of the media was already stacked.");
        EXPECT_THROW_TEXT(kest::create_version(handle(), a, x), std::logic_error,
                          "Cannot create a version for a child that is already in a version.");
        // x is in the media stack here, and a new version must not be in one. The stack and the
        // versions are compared afterwards in the same transaction, so a refused call may not
        // leave a partial change.
        EXPECT_THROW_TEXT(kest::create_version(handle(), x, a), std::logic_error,
                          "Can't create a version_stack if the child is in a media_stack.");
        EXPECT_EQ(stack.get_media(), (ids{x, y}));
        EXPECT_EQ(versions.get_media(), (ids{c, b, a}));
    });
}

TEST_F(Stacks, MembersSortByTheDateOfTheTop) {
    const kest::media_stack stack = commit([&] { return pile({x, c, b, a}); });
    // x heads the media stack and c the version stack, so the 2008 of a shows in neither table at
    // first: "99995" and "77795".
    commit([&] {
        set_year(c, 2007);
        set_year(a, 2008);
        set_year(x, 2009);
    });
    EXPECT_EQ(sort_years("media_stack"), "99995");
    EXPECT_EQ(sort_years("version_stack"), "77795");
    EXPECT_TRUE(item(a).get_media_stack_date() == item(x).get_date());
    EXPECT_TRUE(item(a).get_version_stack_date() == item(c).get_date());

    // Without the media stack each item falls back to its own date there: 2008, 2002, 2007, 2009
    // and 2005 give "82795". The four former members are stamped and y is not.
    commit([&] { stack.remove(); });
    EXPECT_EQ(sort_years("media_stack"), "82795");
    EXPECT_EQ(stamped_media(), (ids{a, b, c, x}));
}

TEST_F(Stacks, AMissingSortRowReadsAsTheItemsOwnDateUntilAnUpdateAddsIt) {
    sql("DELETE FROM version_stack_sort_table");
    EXPECT_TRUE(item(a).get_version_stack_date() == item(a).get_date());
    // Without propagation only the row of c is written; with it, a and b get theirs too. x and y
    // stay without a row, as they are not in the stack of c.
    commit([&] { kest::get_version_stack_sorter(handle()).update_media(c, /*propagate=*/false); });
    EXPECT_EQ(sort_years("version_stack"), "3");
    commit([&] { kest::get_version_stack_sorter(handle()).update_media(c, /*propagate=*/true); });
    EXPECT_EQ(sort_years("version_stack"), "333");
}

TEST_F(MediaRemoval, AMediaStackEndsWhenOnlyOnePictureIsLeftInIt) {
    const kest::media_stack stack = commit([&] { return pile({x, c, b, a, y}); });
    commit([&] {
        item(x).remove(true);
        item(c).remove(true);
    });
    EXPECT_EQ(stack.get_media(), (ids{b, a, y}));
    // b and a remain, but they are versions of one picture, so the media stack ends while the
    // version stack lives on.
    commit([&] { item(y).remove(true); });
    EXPECT_EQ(stack_tags(), rows{"version_stack"});

    // A media stack may be made of one version stack alone, as that is two items. Removing b
    // leaves a by itself, which ends both stacks.
    commit([&] {
        pile({b, a});
        item(b).remove(true);
    });
    EXPECT_EQ(stack_tags(), rows{});
    EXPECT_EQ(sort_years("media_stack"), "1");
}

TEST_F(MediaRemoval, NoRowKeepsPointingAtTheItem) {
    const kest::tag album = commit([&] {
        kest::tag ordered = add_tag("album", {.type_name = "album", .media_is_ordered = true});
        ordered.set_media_order({y, c, b, a});
        add_tag("keyword").add_media(b);
        kest_util::create_media(handle(), "note", kest::metadata_type::string_type, b, "text");
        return ordered;
    });
    commit([&] {
        // Passing false refuses an item that other rows still refer to. This holds even for x,
        // which is on no tag and in no stack.
        EXPECT_THROW(item(x).remove(false), dbl::record_has_foreign_references_error);
        item(b).remove(true);
    });
    EXPECT_EQ(album.get_ordered_media(), (ids{y, c, a}));
    // The query covers all tags, so the three rows also show that the link from the keyword to b
    // is gone and that the album closed the gap.
    EXPECT_EQ(sql("SELECT media_index FROM tag_to_media_table ORDER BY 1"), (rows{"0", "1", "2"}));
    EXPECT_EQ(sql("PRAGMA foreign_key_check"), rows{});
    EXPECT_THROW(item(b), std::runtime_error);
}

TEST_F(MediaRemoval, WritesOnlyTheLinksBehindTheItemAndStampsOnlyTheAlbum) {
    const kest::tag album = commit([&] {
        kest::tag ordered = add_tag("album", {.type_name = "album", .media_is_ordered = true});
        ordered.set_media_order({c, y, x, b, a});
        return ordered;
    });
    // The triggers are made after the album is filled, so they record only what the removal does.
    // x is at position 2 of 5: one row is deleted, and b and a move from 3 and 4 to 2 and 3, which
    // makes 3. c and y, in front of x, are not written.
    sql("CREATE TABLE touched (id);"
        "CREATE TRIGGER gone AFTER DELETE ON tag_to_media_table BEGIN INSERT INTO touched VALUES "
        "(old.media_id); END;"
        "CREATE TRIGGER moved AFTER UPDATE ON tag_to_media_table BEGIN INSERT INTO touched VALUES "
        "(old.media_id); END");
    commit([&] { item(x).remove(true); });
    EXPECT_EQ(sql("SELECT count(*) FROM touched"), rows{"3"});
    EXPECT_EQ(stamped_tags(), ids{album.get_id()});
    EXPECT_EQ(stamped_media(), ids{});
}

TEST_F(MediaRemoval, AnAlbumWithWrongPositionsRefusesIt) {
    commit([&] {
        add_tag("album", {.type_name = "album", .media_is_ordered = true}).set_media_order({x, y});
    });
    // The positions become 1 and 2, although an ordered tag counts from 0. Removal relies on them
    // to close the gap, so it stops for the first item and for the last one too.
    sql("UPDATE tag_to_media_table SET media_index = media_index + 1");
    abandon([&] {
        for (const long id : {x, y}) {
            EXPECT_THROW_TEXT(item(id).remove(true), std::logic_error,
                              "An unexpected database tag state was encountered.");
        }
    });
}

}  // namespace
