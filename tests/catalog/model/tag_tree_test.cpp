/*
 * Checks the tag tree: walks up and down it, removal of subtrees, and changes of the hierarchy.
 * Tags are moved between begin_tag_hierarchy_change and finish_tag_hierarchy_change, during which
 * a tag may for a while have no parent, and finishing requires that the namespace holds the same
 * tags as at the start. The open change belongs to the connection and not to a transaction, so it
 * survives commits and rollbacks. Tags are cached, and several tests write to the table directly,
 * reopen the catalog or drop an entry to see which source is used.
 */
#include "catalog/model/tag_hierarchy_change.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/errors.h"
#include "catalog/store/internal_connection.h"
#include "catalog/util/metadata.h"
#include "database/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using fixtures::rows;

constexpr const char* tags_differ =
    "Could not change the tag hierarchy, since the namespace tag count is different than when we started.";

/// test_ns holds a, b and c; a holds a1 and a2; a1 holds leaf; b holds b1. other_ns holds stranger.
class TagTree : public fixtures::catalog_test {
protected:
    // The handles are copies from this moment, so after a move they still show the old place.
    // Tests that need the present state go through base or stored_children.
    TagTree() {
        commit([&] {
            a = add_tag("a");
            b = add_tag("b");
            c = add_tag("c");
            a1 = kest::create_tag_under_tag(a, "a1", {});
            a2 = kest::create_tag_under_tag(a, "a2", {});
            leaf = kest::create_tag_under_tag(a1, "leaf", {.type_name = "leaf", .can_have_children = false});
            b1 = kest::create_tag_under_tag(b, "b1", {});
            stranger = kest::create_tag_in_namespace(kest::create_custom_tag_namespace(handle(), "other_ns"),
                                                     "stranger", {});
        });
        top = a.get_namespace();
    }

    // Reads the table itself, so the cache has no part in the result.
    rows stored_children(long parent_id) const {
        return sql("SELECT name, sibling_index FROM tag_table WHERE parent_id = " +
                   std::to_string(parent_id) + " ORDER BY sibling_index");
    }

    // Takes only the id from the handle and looks the tag up again, so it also works with a handle
    // from before a reopen.
    kest::tag_base base(const kest::tag& tag) const { return kest::get_tag_base(handle(), tag.get_id()); }

    static ids ids_of(const std::vector<kest::tag>& tags) {
        ids found;
        for (const kest::tag& tag : tags) {
            found.push_back(tag.get_id());
        }
        return found;
    }

    kest::custom_tag_namespace top;
    kest::tag a, b, c, a1, a2, leaf, b1, stranger;
};

using TagHierarchyChange = TagTree;

TEST_F(TagTree, DescendantsComeLevelByLevel) {
    EXPECT_EQ(ids_of(top.get_children()), ids_of({a, b, c}));
    // The order is by depth: both children of a come before leaf, the child of a1.
    EXPECT_EQ(a.get_all_descendant_ids(), ids_of({a1, a2, leaf}));
    EXPECT_EQ(top.get_descendant_ids(), ids_of({a, b, c, a1, a2, b1, leaf}));
    // Each given tag counts along with its descendants: a with a1, a2 and leaf is four, and c adds
    // one.
    EXPECT_EQ(kest::count_tags({a, c}), 5);
}

TEST_F(TagTree, ChildrenOfATagThatCannotHaveAnyAreSeenOnlyByTheNamespace) {
    sql("UPDATE tag_table SET can_have_children = 0 WHERE name = 'a1'");
    // The update bypassed the cache, which would still show a1 as it was. Reopening makes the
    // lookups read the table.
    reopen();
    EXPECT_TRUE(base(a1).get_children().empty());
    // The walk from a tag stops at a1, as its flag now rules out children, but the one from the
    // namespace still reaches leaf. The namespace is looked up anew, since top belongs to the
    // connection that was closed.
    EXPECT_EQ(base(a).get_all_descendant_ids(), ids_of({a1, a2}));
    EXPECT_THAT(kest::get_custom_tag_namespace(handle(), "test_ns").get_descendant_ids(),
                ::testing::Contains(leaf.get_id()));
}

TEST_F(TagTree, ParentsLeadUpToTheNamespace) {
    EXPECT_EQ(leaf.get_parent().get_name(), "a1");
    EXPECT_TRUE(a1.has_parent_tag());
    EXPECT_FALSE(a.has_parent_tag());
    EXPECT_EQ(leaf.get_namespace().get_name(), "test_ns");
    EXPECT_EQ(base(leaf).get_namespace_id(), top.get_id());

    // The parent of a top tag is the namespace row, here held as an ordinary tag. It has no
    // namespace of its own: the base form answers 0 and the tag form throws.
    const kest::tag root = a.get_parent();
    EXPECT_EQ(base(root).get_namespace_id(), 0);
    EXPECT_THROW(root.get_namespace(), kest::database_state_invalid_error);
    EXPECT_THROW_TEXT(root.has_parent_tag(), std::logic_error,
                      "Attempted to get the parent tag for a top level tag.");
}

TEST_F(TagTree, ACycleInADamagedFileIsReported) {
    // a now lies under its own child a1. Walks up from leaf and down from a would go round for
    // ever, so each has to detect the loop, also when it is only a step of moving or removing.
    sql("UPDATE tag_table SET parent_id = " + std::to_string(a1.get_id()) + " WHERE name = 'a'");
    reopen();
    using invalid = kest::database_state_invalid_error;
    EXPECT_THROW(kest::get_tag(handle(), leaf.get_id()).get_namespace(), invalid);
    EXPECT_THROW(base(leaf).get_namespace_id(), invalid);
    EXPECT_THROW(base(a).get_all_descendant_ids(), invalid);
    abandon([&] {
        EXPECT_THROW(base(a2).set_children({base(c)}), invalid);
        EXPECT_THROW(base(a).remove(false, true), invalid);
    });
}

TEST_F(TagTree, RemovingASubtreeLeavesNothingOfItAndRenumbersTheSiblings) {
    commit([&] { leaf.add_media(add_media(1).front()); });
    // Goes through the whole subtree, including the media link of leaf. b and c then get the
    // positions 0 and 1 and are stamped for it.
    commit([&] { base(a).remove(/*leave_children=*/false, /*remove_references=*/true); });

    EXPECT_EQ(stored_children(top.get_id()), (rows{"b|0", "c|1"}));
    EXPECT_EQ(stamped_tags(), ids_of({b, c}));
    EXPECT_EQ(sql("SELECT * FROM tag_to_media_table"), rows{});
    for (const kest::tag& gone : {a, a1, a2, leaf}) {
        EXPECT_THROW(base(gone), std::runtime_error) << gone.get_name();
    }
    // A new tag goes one past the highest position, so after 0 and 1 it gets 2.
    commit([&] { add_tag("d"); });
    EXPECT_EQ(stored_children(top.get_id()).back(), "d|2");
}

TEST_F(TagTree, ATagWithMediaOrMetadataGoesOnlyWithItsReferences) {
    commit([&] {
        c.add_media(add_media(1).front());
        kest_util::set_tag_metadata(handle(), "note", kest::metadata_type::string_type, b1.get_id(), "text");
        // c is held by a media link and b1 by metadata. Either is enough to refuse a removal
        // without references, and the refusal does not spoil the removal that follows.
        for (const kest::tag& tag : {c, b1}) {
            EXPECT_THROW(tag.remove(false), dbl::record_has_foreign_references_error);
            tag.remove(true);
        }
    });
    EXPECT_EQ(sql("SELECT tag_id FROM tag_to_media_table UNION SELECT tag_id FROM tag_to_metadata_table"),
              rows{});
}

TEST_F(TagTree, RemovingThroughAnOldHandleRenumbersThePresentSiblings) {
    commit([&] {
        // On the base form set_children needs no open hierarchy change. The handle a2 still names
        // a as its parent, but removal has to close the gap under b, where b1 goes from 1 to 0.
        base(b).set_children({base(a2), base(b1)});
        a2.remove(true);
    });
    EXPECT_EQ(stored_children(b.get_id()), rows{"b1|0"});
}

TEST_F(TagTree, ATreeTenThousandDeepIsWalkedAndRemoved) {
    constexpr std::size_t depth = 10000;
    // Row n gets the id 1000 + n and the parent 999 + n, so each tag hangs from the one before,
    // and the first from c. The deepest has the id 11000.
    sql("WITH RECURSIVE level(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM level WHERE n < 10000)"
        " INSERT INTO tag_table (id, change_id, name, parent_id, sibling_index, type_name, media_is_ordered,"
        " can_tag_media, can_have_children, applies_to_all_in_media_stack, applies_to_all_in_version_stack)"
        " SELECT 1000 + n, 1, 'deep', CASE n WHEN 1 THEN (SELECT id FROM tag_table WHERE name = 'c')"
        " ELSE 999 + n END, 1, '', 0, 1, 1, 0, 0 FROM level");
    const kest::tag deepest = kest::get_tag(handle(), 1000 + depth);
    EXPECT_EQ(deepest.get_namespace().get_id(), top.get_id());
    EXPECT_EQ(base(deepest).get_namespace_id(), top.get_id());
    // The chain comes on top of the seven tags of the fixture in this namespace. At such a depth a
    // walk that called itself once per level could run out of stack.
    EXPECT_EQ(top.get_descendant_ids().size(), depth + 7);
    commit([&] {
        kest::begin_tag_hierarchy_change(handle(), top);
        // c is the ancestor of the whole chain, so the check has to climb all of it to see that
        // this would make a loop. Nothing has moved, and the change can be finished.
        EXPECT_THROW(deepest.set_children({c}), std::logic_error);
        kest::finish_tag_hierarchy_change(handle());
        base(c).remove(/*leave_children=*/false, /*remove_references=*/true);
    });
    EXPECT_EQ(sql("SELECT COUNT(*) FROM tag_table WHERE name IN ('c', 'deep')"), rows{"0"});
}

TEST_F(TagHierarchyChange, MovesTagsAlsoBelowOneThatIsDetachedForTheMoment) {
    commit([&] {
        kest::begin_tag_hierarchy_change(handle(), top);
        // Leaves a out, which detaches it with all below it. The next two calls work inside the
        // detached part, and only b.set_children gives a a place again.
        top.set_children({c, b});
        a1.set_children({});
        a2.set_children({leaf});
        b.set_children({a, b1});
        kest::finish_tag_hierarchy_change(handle());
    });
    EXPECT_EQ(stored_children(top.get_id()), (rows{"c|0", "b|1"}));
    EXPECT_EQ(stored_children(b.get_id()), (rows{"a|0", "b1|1"}));
    EXPECT_EQ(base(leaf).get_parent_id(), a2.get_id());
    // a1 loses a child and a2 gains one, but their own parent and position stay the same, so they
    // are not stamped.
    EXPECT_EQ(stamped_tags(), ids_of({a, b, c, leaf, b1}));
    EXPECT_THROW_TEXT(kest::finish_tag_hierarchy_change(handle()), std::logic_error,
                      "Attempted to finish a tag hierarchy change without starting it.");
}

TEST_F(TagHierarchyChange, StaysOpenAcrossTransactionsWhileATagIsLost) {
    kest::begin_tag_hierarchy_change(handle(), top);
    commit([&] { a.set_children({a1}); });
    // A detached tag keeps its row, with 0 for both parent and position.
    EXPECT_EQ(sql("SELECT parent_id, sibling_index FROM tag_table WHERE name = 'a2'"), rows{"0|0"});
    // The refused finish leaves the change open, and that is what lets the next commit put a2
    // under c and the finish after it succeed.
    EXPECT_THROW_TEXT(kest::finish_tag_hierarchy_change(handle()), std::logic_error, tags_differ);

    commit([&] { c.set_children({a2}); });
    kest::finish_tag_hierarchy_change(handle());
    EXPECT_FALSE(kest::get_tag_hierarchy_namespace(handle()).is_valid());
}

TEST_F(TagHierarchyChange, LosingOneTagIsNotMadeUpForByPullingInAnother) {
    abandon([&] {
        kest::begin_tag_hierarchy_change(handle(), top);
        // b1 drops out and stranger comes in, so the number of tags is still seven. Comparing
        // numbers alone would let this pass.
        b.set_children({stranger});
        EXPECT_THROW_TEXT(kest::finish_tag_hierarchy_change(handle()), std::logic_error, tags_differ);
    });
    // The change was begun inside the transaction that was rolled back but is still open. The
    // rollback brought b1 back, so it can now be finished.
    EXPECT_NO_THROW(kest::finish_tag_hierarchy_change(handle()));
    EXPECT_EQ(base(stranger).get_parent().get_name(), "other_ns");
}

TEST_F(TagHierarchyChange, ATagCannotGoUnderItselfOrItsStoredDescendants) {
    abandon([&] {
        kest::begin_tag_hierarchy_change(handle(), top);
        EXPECT_THROW(a.set_children({a}), std::logic_error);
        // leaf is already a child of a1 and would be fine, but a is the stored parent of a1, so
        // the call is refused.
        EXPECT_THROW(a1.set_children({leaf, a}), std::logic_error);

        // Parent and child swap places, while the cache still shows a1 under a.
        a.set_children({a2});
        a1.set_children({leaf, a});
        a2.set_children({});
        top.set_children({a1, b, c});
        kest::finish_tag_hierarchy_change(handle());
        // a2 came along under a, so it is now two levels below a1 and listed last.
        EXPECT_EQ(a1.get_all_descendant_ids(), ids_of({leaf, a, a2}));
    });
}

TEST_F(TagHierarchyChange, ADetachedTagIsBackInItsPlaceAfterARollbackOrAnUndo) {
    // Dropping b1 from the cache makes the next lookup read the detached row and cache it. That
    // entry must not outlive the transaction, or b1 would seem to have no parent after the row is
    // restored.
    const auto detach = [&] {
        b.set_children({});
        kest::lock_connection(handle()).tag_changes.drop_cached(b1.get_id());  // as a full cache does
        EXPECT_FALSE(base(b1).has_parent());
    };
    kest::begin_tag_hierarchy_change(handle(), top);
    abandon(detach);
    EXPECT_EQ(base(b1).get_parent_id(), b.get_id());

    // The transaction is run by hand here, since it has to be begun with logging in order to give
    // back an undo. The undo is applied at once, while the hierarchy change is still open.
    kest::transaction writing(handle());
    writing.begin(dbl::undo_mode::logged);
    detach();
    writing.end_with_undo()->undo();
    EXPECT_EQ(base(b1).get_parent_id(), b.get_id());
}

TEST_F(TagHierarchyChange, ChildrenAreSetOnlyInTheNamespaceOfTheLatestBegin) {
    constexpr const char* no_change = "You must be in a tag hierarchy change to set tag children.";
    constexpr const char* mismatch =
        "The tag namespace doesn't match the namespace for the current tag hierarchy change.";
    abandon([&] {
        EXPECT_THROW_TEXT(kest::begin_tag_hierarchy_change(handle(), {}), std::logic_error,
                          "Can't change the tag hierarchy on an invalid namespace");
        EXPECT_THROW_TEXT(a.set_children({}), std::logic_error, no_change);
        EXPECT_THROW_TEXT(top.set_children({}), std::logic_error, no_change);

        kest::begin_tag_hierarchy_change(handle(), top);
        EXPECT_THROW_TEXT(leaf.set_children({c}), std::logic_error, "This tag cannot have children.");
        // Changes a copy, so c itself still says that it can have children. The refusal below
        // therefore comes from the stored row.
        kest::tag(c).set_can_have_children(false);
        EXPECT_THROW_TEXT(c.set_children({b1}), std::logic_error, "This tag cannot have children.");

        // A second begin needs no finish before it. It replaces the first, so tags of test_ns can
        // no longer be given children.
        kest::begin_tag_hierarchy_change(handle(), stranger.get_namespace());
        EXPECT_THROW_TEXT(a.set_children({}), std::logic_error, mismatch);
        EXPECT_THROW_TEXT(top.set_children({}), std::logic_error, mismatch);
        // The refused calls asked for empty lists; had one gone through, tags would be missing
        // from the seven.
        EXPECT_EQ(top.get_descendant_ids().size(), 7U);
    });
}

TEST_F(TagHierarchyChange, NothingIsCreatedOrRemovedWhileItIsOpen) {
    abandon([&] {
        kest::begin_tag_hierarchy_change(handle(), top);
        EXPECT_THROW_TEXT(add_tag("new"), std::logic_error,
                          "Cannot create tags while in a tag hierarchy change.");
        EXPECT_THROW_TEXT(c.remove(true), std::logic_error,
                          "Cannot remove tags while in a tag hierarchy change.");
        // The namespace being changed is test_ns, but others cannot be removed either until the
        // change is finished.
        EXPECT_THROW_TEXT(kest::remove_custom_tag_namespace(handle(), "other_ns"), std::logic_error,
                          "Cannot remove a tag namespace while in a tag hierarchy change.");
        kest::finish_tag_hierarchy_change(handle());
        EXPECT_NO_THROW(add_tag("new"));
    });
}

}  // namespace
