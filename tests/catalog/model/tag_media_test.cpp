/*
 * Checks how tags are put on items and taken off, and how a namespace finds the tags of a group of
 * items. Unordered tags take add_media and remove_media, while ordered ones take a whole list and
 * keep positions from 0. The tests compare what a tag carries with the stamps of the latest
 * commit, which name only the tags and items that the commit touched. Handles outlive the rows
 * they stand for, so writes through them are also tried after a rollback and a removal.
 */
#include "catalog/model/stacks.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/query.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using fixtures::rows;

// Five untagged items for each test, and a shortcut for an ordered tag.
class Tagging : public fixtures::catalog_test {
protected:
    kest::tag add_album() { return add_tag("album", {.type_name = "album", .media_is_ordered = true}); }

    // Asks about the items in m only, and returns them in the order of m.
    ids carriers_of(const kest::tag& tag) const {
        ids carriers = m;
        std::erase_if(carriers, [&](long id) { return !tag.has_media(id); });
        return carriers;
    }

    const ids m = commit([&] { return add_media(5); });
};

TEST_F(Tagging, TheTagsFlagsDecideWhichStackGoesAlong) {
    // Each case gives the two flags, the item that is tagged and the items that should then carry
    // the tag. m[0] is a version of m[1] and shares a media stack with m[1] and m[2]; m[3] is a
    // version of m[4] and is in no media stack. So with both flags m[0] takes along its media
    // stack, while m[3] can take only its version stack.
    const struct {
        bool media_stack;
        bool version_stack;
        long item;
        ids tagged;
    } cases[] = {
        {false, false, m[0], {m[0]}},
        {false, true, m[0], {m[0], m[1]}},
        {true, true, m[0], {m[0], m[1], m[2]}},
        {false, true, m[2], {m[2]}},
        {true, false, m[3], {m[3]}},
        {true, true, m[3], {m[3], m[4]}},
    };
    abandon([&] {
        kest::create_version(handle(), m[0], m[1]);
        kest::create_media_stack(handle(), {m[0], m[1], m[2]});
        kest::create_version(handle(), m[3], m[4]);
        for (const auto& each : cases) {
            const kest::tag tag =
                add_tag("tag", {"", false, true, true, each.media_stack, each.version_stack});
            tag.add_media(each.item);
            EXPECT_EQ(carriers_of(tag), each.tagged);
            // The tag is removed through the last carrier, not through the item that was tagged,
            // and still has to leave the whole group.
            tag.remove_media(each.tagged.back());
            EXPECT_EQ(carriers_of(tag), ids{});
        }
    });
}

TEST_F(Tagging, TaggingTwiceChangesNothingButUntaggingAlwaysStamps) {
    const kest::tag tag = commit([&] { return add_tag("tag"); });
    commit([&] { tag.add_media(m[0]); });
    EXPECT_EQ(stamped_media(), ids{m[0]});
    EXPECT_EQ(stamped_tags(), ids{tag.get_id()});

    // The link is already there, so neither the item nor the tag gets a new stamp.
    commit([&] { tag.add_media(m[0]); });
    EXPECT_EQ(stamped_media(), ids{});
    EXPECT_EQ(stamped_tags(), ids{});

    // m[1] never had the tag, yet it and the tag are stamped. The remaining row is the link to
    // m[0].
    commit([&] { tag.remove_media(m[1]); });
    EXPECT_EQ(stamped_media(), ids{m[1]});
    EXPECT_EQ(stamped_tags(), ids{tag.get_id()});
    EXPECT_EQ(sql("SELECT media_index FROM tag_to_media_table"), rows{"0"});
}

TEST_F(Tagging, AnOrderStampsOnlyTheItemsThatCameOrWent) {
    const kest::tag album = commit([&] { return add_album(); });
    commit([&] { album.append_ordered_media({m[1], m[0]}); });
    // m[0] is already in the album and keeps position 1; only m[2] is added, so only m[2] is
    // stamped.
    commit([&] { album.append_ordered_media({m[0], m[2]}); });
    EXPECT_EQ(album.get_ordered_media(), (ids{m[1], m[0], m[2]}));
    EXPECT_EQ(sql("SELECT media_index FROM tag_to_media_table ORDER BY 1"), (rows{"0", "1", "2"}));
    EXPECT_EQ(stamped_media(), ids{m[2]});
    EXPECT_EQ(stamped_tags(), ids{album.get_id()});

    // Going from m[1], m[0], m[2] to m[2], m[3], m[1], the album loses m[0] and gains m[3]. The
    // other two merely change places and are not stamped, though the album is.
    commit([&] { album.set_media_order({m[2], m[3], m[1]}); });
    EXPECT_EQ(album.get_ordered_media(), (ids{m[2], m[3], m[1]}));
    EXPECT_EQ(stamped_media(), (ids{m[0], m[3]}));
    EXPECT_EQ(stamped_tags(), ids{album.get_id()});

    // Appending nothing writes nothing, whereas setting an empty order takes everything out.
    commit([&] { album.append_ordered_media({}); });
    EXPECT_EQ(stamped_tags(), ids{});
    commit([&] { album.set_media_order({}); });
    EXPECT_EQ(album.get_ordered_media(), ids{});
}

TEST_F(Tagging, EachKindOfTagRefusesTheOperationsOfTheOther) {
    commit([&] {
        const kest::tag album = add_album();
        EXPECT_THROW_TEXT(album.add_media(m[0]), std::logic_error,
                          "Attempted to tag media without ordering it on an ordered tag.");
        EXPECT_THROW_TEXT(album.remove_media(m[0]), std::logic_error,
                          "Attempted to untag media on an ordered tag.  Use set_media_order instead.");

        // This tag is unordered and also takes no media, so add_media names the second reason and
        // the ordering calls the first.
        const kest::tag group = add_tag("group", {.type_name = "group", .can_tag_media = false});
        constexpr const char* unordered = "Attempted to order media in an unordered tag.";
        EXPECT_THROW_TEXT(group.add_media(m[0]), std::logic_error, "Cannot tag media with this tag.");
        EXPECT_THROW_TEXT(group.append_ordered_media(m), std::logic_error, unordered);
        EXPECT_THROW_TEXT(group.set_media_order(m), std::logic_error, unordered);
        EXPECT_THROW_TEXT(group.get_ordered_media(), std::logic_error,
                          "Cannot get ordered media from an unordered tag.");
    });
    // The transaction was committed, so an empty table shows that the refused calls had written
    // nothing.
    EXPECT_EQ(sql("SELECT * FROM tag_to_media_table"), rows{});
}

TEST_F(Tagging, ATagThatWasRemovedOrRolledBackTakesNoMedia) {
    kest::tag tag, album;
    const auto create_and_use = [&] {
        tag = add_tag("tag");
        tag.add_media(m[0]);
        album = add_album();
        album.append_ordered_media({m[0]});
    };
    // Each call asks for a link that its tag did not have, so a handle that relied on its old id
    // would have to insert a row.
    const auto expect_refusals = [&] {
        EXPECT_THROW(tag.add_media(m[1]), std::runtime_error);
        EXPECT_THROW(album.append_ordered_media({m[1]}), std::runtime_error);
        EXPECT_THROW(album.set_media_order({m[2]}), std::runtime_error);
    };
    // After the rollback the variables still hold tags whose rows are gone. The second round
    // removes the tags and tries again within the same transaction.
    abandon(create_and_use);
    commit(expect_refusals);
    commit([&] {
        create_and_use();
        tag.remove(true);
        album.remove(true);
        expect_refusals();
    });
    EXPECT_EQ(sql("SELECT * FROM tag_to_media_table"), rows{});
}

TEST_F(Tagging, ANamespaceFindsItsTagsOnAllOrAnyItemsOfALongList) {
    abandon([&] {
        const ids many = add_media(100);
        const kest::tag on_all = add_tag("all");
        // Shares the namespace with its parent but is only on the last item; the foreign tag is on
        // every item but in another namespace.
        const kest::tag on_last = kest::create_tag_under_tag(on_all, "last", {});
        const kest::tag foreign = kest::create_tag_in_namespace(
            kest::create_custom_tag_namespace(handle(), "other_ns"), "foreign", {});
        for (const long id : many) {
            on_all.add_media(id);
            foreign.add_media(id);
        }
        on_last.add_media(many.back());

        const kest::custom_tag_namespace top = on_all.get_namespace();
        const ids both{on_all.get_id(), on_last.get_id()};
        // The list form wants tags that are on all the items, so on_last drops out here. An item
        // given twice counts once, an untagged item leaves nothing in common, and an empty list
        // gives no tags.
        EXPECT_EQ(top.get_tags_on_media_list(many), ids{on_all.get_id()});
        EXPECT_EQ(top.get_tags_on_media_list({many.back(), many.back()}), both);
        EXPECT_EQ(top.get_tags_on_media_list({many.back(), m[0]}), ids{});
        EXPECT_EQ(top.get_tags_on_media_list({}), ids{});
        // The table form wants tags on at least one of the items and reports each once, even if an
        // id is repeated.
        EXPECT_EQ(top.get_tags_on_id_table(many), both);
        EXPECT_EQ(top.get_tags_on_id_table({m[0], many[0], many[0]}), ids{on_all.get_id()});
        EXPECT_THAT(top.get_tags_on_media(many.back()), ::testing::UnorderedElementsAreArray(both));
        // Without a namespace the foreign tag counts as well, which makes three.
        EXPECT_EQ(kest::get_tags_on_media(handle(), many.back()).size(), 3U);
    });
}

TEST_F(Tagging, TagsAreLookedUpWhileAResultIsBeingRead) {
    const kest::tag tag = commit([&] { return add_tag("tag"); });
    commit([&] { tag.add_media(m[2]); });
    ids tagged;
    // SQLite refuses to drop a table while another statement on the connection is being read, so a
    // lookup that made and dropped a temporary table would fail inside this loop.
    for (const dbl::query_row& row : kest::query_t("SELECT id FROM media_table", handle())) {
        if (const long id = row[0].get_long(); !tag.get_namespace().get_tags_on_id_table({id}).empty()) {
            tagged.push_back(id);
        }
    }
    EXPECT_EQ(tagged, ids{m[2]});
    // Lists the temporary tables of the connection, so it also catches a lookup that leaves one
    // behind.
    EXPECT_FALSE(kest::query_t("SELECT rootpage FROM sqlite_temp_master", handle()).has_rows());
}

}  // namespace
