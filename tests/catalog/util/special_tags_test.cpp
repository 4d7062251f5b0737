/*
 * Checks that hidden, rejected-face, smart album and history tags are found or created in their
 * own namespaces, and how tag ids expand to their descendants. Both suite names are aliases of one
 * catalog fixture, so they differ only in how the tests are reported. Catalog changes run inside a
 * callback given to commit or abandon; the checks that use plain SQL come after commit has
 * returned.
 */
#include "catalog/util/special_tags.h"

#include "catalog/util/builtin_tags.h"
#include "catalog/util/history_tags.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using SpecialTags = fixtures::catalog_test;
using HistoryTags = fixtures::catalog_test;
using fixtures::ids;
using fixtures::rows;

TEST_F(SpecialTags, TheHiddenAndTheRejectedFaceTagMustBeAloneInTheirNamespaces) {
    abandon([&] {
        kest_util::create_builtin_tags(handle(), /*with_default_user_tags=*/false, {});
        // Both loads have to succeed while each tag is alone, otherwise the throws further down
        // would prove nothing.
        const kest::tag hidden = kest_util::load_hidden_tag(handle());
        const kest::tag rejected = kest_util::load_rejected_face_tag(handle());
        EXPECT_EQ(hidden.get_name(), "Hidden");
        EXPECT_EQ(rejected.get_type_name(), "rejected_face");

        // The two loads are broken in opposite ways: the hidden tag gets a sibling, so two are
        // found, and the rejected face tag is removed, so none is. Both count as a failure of
        // "only one".
        kest::create_tag_in_namespace(hidden.get_namespace(), "second", {});
        rejected.remove(true);
        EXPECT_THROW_TEXT(kest_util::load_hidden_tag(handle()), std::runtime_error,
                          "kest_util::load_hidden_tag -- Expected only one hidden tag");
        EXPECT_THROW_TEXT(kest_util::load_rejected_face_tag(handle()), std::runtime_error,
                          "kest_util::load_rejected_face_tag -- Expected only one rejected face tag");
    });
}

TEST_F(SpecialTags, ASmartAlbumIsCreatedOnceForItsName) {
    const long id = commit([&] { return kest_util::create_or_load_smart_collection_tag(handle(), "Best"); });
    // The second call with the same name must return the stored id and not make another tag.
    EXPECT_EQ(kest_util::create_or_load_smart_collection_tag(handle(), "Best"), id);
    EXPECT_EQ(kest::get_tag(handle(), id).get_type_name(), "smartcollect");
    EXPECT_EQ(kest::get_tag(handle(), id).get_namespace().get_name(), "smartcollect_ns");
}

TEST_F(SpecialTags, EachExpandedIdIsFollowedByItsDescendants) {
    abandon([&] {
        const kest::tag parent = add_tag("parent");
        const long child = kest::create_tag_under_tag(parent, "child", {}).get_id();
        // Each given id is followed by its own descendants, in the order given and without
        // removing duplicates: child gives child, then parent gives parent and child, so child
        // appears twice.
        EXPECT_EQ(kest_util::expand_tag_ids_with_descendants(handle(), {child, parent.get_id()}),
                  (ids{child, parent.get_id(), child}));
        // The id of a namespace is refused, although the parent tag lies inside it.
        EXPECT_THROW(kest_util::expand_tag_ids_with_descendants(handle(), {parent.get_namespace().get_id()}),
                     std::logic_error);
    });
}

TEST_F(HistoryTags, EachIsANewTagUnderItsCategoryWithTheTimeAndItsText) {
    commit([&] {
        kest_util::create_export_history_tag(handle());
        kest_util::create_print_history_tag(handle(), "Laser");
        kest_util::create_print_history_tag(handle(), "Ink");
        kest_util::create_email_history_tag(handle(), "Ann");
        kest_util::create_order_history_tag(handle(), "Shop");
        kest_util::create_share_history_tag(handle(), "Site");
        kest_util::create_project_history_tag(handle(), "Book");
    });
    // Ordering by id gives the tags in the order of the calls above. The inner SELECT looks only
    // at text metadata, so the export tag, which has none, shows NULL. Two print calls give two
    // tags, since history tags are not reused by name.
    EXPECT_EQ(sql("SELECT p.name, t.name, (SELECT identifier || '=' || value FROM tag_to_metadata_table"
                  "  JOIN metadata_string_table v ON v.id = metadata_id"
                  "  JOIN metadata_description_table d ON d.id = description_id WHERE tag_id = t.id)"
                  " FROM tag_table t JOIN tag_table p ON p.id = t.parent_id"
                  " WHERE t.can_tag_media AND t.type_name = t.name AND p.type_name = p.name ORDER BY t.id"),
              (rows{"history_export_category|history_export|NULL",
                    "history_print_category|history_print|lmg:PrinterName=Laser",
                    "history_print_category|history_print|lmg:PrinterName=Ink",
                    "history_email_category|history_email|lmg:EmailRecipients=Ann",
                    "history_order_category|history_order|lmg:ServiceName=Shop",
                    "history_share_category|history_share|lmg:ServiceName=Site",
                    "history_project_category|history_project|lmg:ProjectName=Book"}));
    // Seven calls leave six categories, because both print tags share one. The date check after
    // this compares texts, which works because year to second is written in fixed width: 8 digits,
    // a T and 6 digits make the 15 characters.
    EXPECT_EQ(kest_util::create_or_load_ns(handle(), "history_ns").get_children().size(), 6U);

    // In UTC, and to the second.
    EXPECT_EQ(sql("SELECT identifier, length(value) FROM metadata_date_time_table"
                  " JOIN metadata_description_table d ON d.id = description_id WHERE value BETWEEN"
                  " strftime('%Y%m%dT%H%M%S', 'now', '-10 minutes') AND strftime('%Y%m%dT%H%M%S', 'now', '+1 "
                  "minute')"),
              rows(7, "lmg:TagDate|15"));
}

}  // namespace
