/*
 * Checks single tags and the namespaces that hold them: what is stored at creation, what a handle
 * remembers, and when the stored row overrules it. A handle is a copy of the row as it was read;
 * its setters write one value each and need an open transaction. Lookups go through a cache, so
 * some tests change the table with plain SQL to tell cached values from stored ones. Namespaces
 * are themselves tags at the top level, which is why their names, numbering and removal follow the
 * rules for tags.
 */
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using Tags = fixtures::catalog_test;
using TagNamespaces = fixtures::catalog_test;
using fixtures::rows;
using ::testing::StartsWith;

TEST_F(Tags, ANewTagKeepsTheFlagsOfItsTypeUnlessItCannotTagMedia) {
    commit([&] {
        add_tag("default");
        add_tag("album", {"a", true, true, false, true, false});
        add_tag("versions", {"b", false, true, true, false, true});
        // This type asks for an order and for both stack flags but cannot tag media, so all three
        // are stored as 0. The flag for children has nothing to do with media and is kept.
        add_tag("group", {"c", true, false, true, true, true});
    });
    // Positions given at creation start at 1 and go up, here to 4 for group.
    EXPECT_EQ(sql("SELECT name, type_name, sibling_index, media_is_ordered, can_tag_media, can_have_children,"
                  " applies_to_all_in_media_stack, applies_to_all_in_version_stack"
                  " FROM tag_table WHERE name != 'stack_ns' ORDER BY id"),
              (rows{"test_ns|custom_tag_namespace|2|0|0|1|0|0", "default||1|0|1|1|0|0", "album|a|2|1|1|0|1|0",
                    "versions|b|3|0|1|1|0|1", "group|c|4|0|0|1|0|0"}));
}

TEST_F(Tags, AHandleIsASnapshotThatWritesOnlyWhatItSets) {
    kest::tag first = commit([&] { return add_tag("old"); });
    kest::tag second = first;
    // The stamp goes to the row and not into the handle that the creation returned; the tag looked
    // up below has the id of the commit.
    EXPECT_EQ(first.get_change_id(), 0);
    commit([&] {
        // The two handles each change another column. Both values must survive, so a setter may
        // not write back the rest of its outdated copy.
        second.set_name("new");
        first.set_type_name("kind");
    });
    EXPECT_EQ(first.get_name(), "old");

    const kest::tag stored = kest::get_tag(handle(), first.get_id());
    EXPECT_EQ(stored.get_name(), "new");
    EXPECT_EQ(stored.get_type_name(), "kind");
    EXPECT_EQ(stored.get_change_id(), change_id());
}

TEST_F(Tags, ASetterStoresItsValueAgainAfterARollback) {
    kest::tag tag = commit([&] { return add_tag("old"); });
    const auto edit = [&] {
        tag.set_name("new");
        tag.set_type_name("kind");
        tag.set_can_have_children(false);
    };
    abandon(edit);
    // The same values are set a second time. A setter that skipped them because the handle had
    // them already would leave the row as it was before.
    commit(edit);
    EXPECT_EQ(sql("SELECT type_name, can_have_children FROM tag_table WHERE name = 'new'"), rows{"kind|0"});
}

TEST_F(Tags, ARefusedValueDoesNotSlipIntoALaterSave) {
    kest::tag tag = commit([&] { return add_tag("old"); });
    // Outside a transaction the save fails, and the handle has to go back to "old", or the next
    // setter could carry the refused name into the table.
    EXPECT_THROW_TEXT(tag.set_name("new"), std::logic_error, "Can't save a record when not in a transaction");
    EXPECT_EQ(tag.get_name(), "old");
    commit([&] { tag.set_type_name("kind"); });
    EXPECT_EQ(sql("SELECT name FROM tag_table WHERE type_name = 'kind'"), rows{"old"});
}

TEST_F(Tags, TheStoredRowDecidesWhetherATagCanHaveChildren) {
    abandon([&] {
        kest::tag stale = add_tag("parent");
        kest::tag current = stale;
        current.set_can_have_children(false);
        // stale still says that children are allowed, but the row no longer does, and the row
        // counts.
        EXPECT_THROW_TEXT(kest::create_tag_under_tag(stale, "child", {}), std::logic_error,
                          "This tag cannot have children.");

        // Now the other way round: stale says no and the row says yes, so the child is created.
        stale = current;
        current.set_can_have_children(true);
        kest::create_tag_under_tag(stale, "child", {});
        // Again stale has no idea of the child; the child rows are what stops both this change and
        // the removal.
        EXPECT_THROW_TEXT(stale.set_can_have_children(false), std::logic_error,
                          "If a tag has child tags, you cannot set it to not have children");
        EXPECT_THROW(stale.remove(true), std::logic_error);
        EXPECT_EQ(current.get_children().size(), 1U);
    });
}

TEST_F(Tags, AStoredTagIsReadOnceAndMayLackAName) {
    const long id =
        commit([&] { return kest::tag_base::create_untaggable(handle(), 0, "loose", true); }).get_id();
    // The name is NULL in the table, as the update below relies on, and reads as an empty string.
    EXPECT_EQ(kest::get_tag(handle(), id).get_name(), "");

    sql("UPDATE tag_table SET name = 'named' WHERE name IS NULL");
    // The update went past the cache, so get_tag still gives the tag read before, while
    // load_tag_base goes to the table.
    EXPECT_EQ(kest::get_tag(handle(), id).get_name(), "");
    EXPECT_EQ(kest::load_tag_base(handle(), id).get_name(), "named");
}

TEST_F(Tags, ALookupRefusesANamespaceAndAnUnknownId) {
    // A namespace is a row in the same table, so its id is found but refused. An unknown id fails
    // earlier, in the query.
    EXPECT_THROW_TEXT(kest::get_tag(handle(), kest::get_stack_namespace(handle()).get_id()), std::logic_error,
                      "The tag id specified reference a custom tag.  It referenced a custom tag namespace");
    EXPECT_THROW_TEXT(kest::get_tag(handle(), 999), std::runtime_error,
                      StartsWith("There were no results for the query:\n"));
}

TEST_F(Tags, AHandleOutlivesItsCatalogButCannotReachIt) {
    EXPECT_FALSE(kest::tag().is_valid());
    EXPECT_THROW_TEXT(kest::tag().get_id(), std::logic_error,
                      "The column requested is not valid for this record.");

    kest::tag tag = commit([&] { return add_tag("kept"); });
    close();
    // What the handle has copied can still be read. Calls that need the catalog, be it for writing
    // or for finding children, report the closed connection.
    EXPECT_TRUE(tag.is_valid());
    EXPECT_EQ(tag.get_name(), "kept");
    EXPECT_THROW(tag.set_name("new"), kest::connection_error);
    EXPECT_THROW(tag.get_children(), kest::connection_error);
    EXPECT_THROW(tag.add_media(1), kest::connection_error);
}

TEST_F(TagNamespaces, AnyTopLevelTagHoldsItsExactName) {
    abandon([&] {
        // Parent 0 puts this tag at the top level. It was not made as a namespace, yet its name is
        // taken and it is found as one, whereas "nested" lies below test_ns and is not.
        kest::tag_base loose = kest::tag_base::create_untaggable(handle(), 0, "loose", true);
        loose.set_name("taken");
        add_tag("nested");

        EXPECT_EQ(kest::get_custom_tag_namespace(handle(), "taken").get_id(), loose.get_id());
        EXPECT_FALSE(kest::custom_tag_namespace_exists(handle(), "nested"));
        EXPECT_THROW_TEXT(kest::create_custom_tag_namespace(handle(), "taken"), std::logic_error,
                          "There is already a custom tag namespace named taken");
        // Names are compared with regard to case, so "Taken" is another name.
        EXPECT_THROW_TEXT(kest::get_custom_tag_namespace(handle(), "Taken"), std::runtime_error,
                          "The custom tag namespace 'Taken' does not exist.");
    });
}

TEST_F(TagNamespaces, OnlyAnEmptyOneIsRemovedAndTheOthersAreRenumbered) {
    commit([&] {
        const kest::tag tag = add_tag("tag");
        kest::create_custom_tag_namespace(handle(), "last_ns");
        // The refusal leaves the transaction usable: once the child is gone, the same call works.
        EXPECT_THROW_TEXT(kest::remove_custom_tag_namespace(handle(), "test_ns"), std::logic_error,
                          "Cannot delete a tag with children.  All child tags should be either moved or "
                          "removed before deleting a tag.");
        tag.remove(true);
        kest::remove_custom_tag_namespace(handle(), "test_ns");
    });
    // The namespaces that are left are numbered again from 0 without a gap.
    EXPECT_EQ(sql("SELECT name, sibling_index FROM tag_table ORDER BY id"),
              (rows{"stack_ns|0", "last_ns|1"}));
}

}  // namespace
