/*
 * Checks that an operation which fails midway leaves nothing behind, neither in the tables nor in
 * what the library reports afterwards. The fixture commits a few items, an album and a small tag
 * tree. Each test hands one failing operation to expect_no_trace, which takes a snapshot, runs the
 * operation in work that is given up, and compares a second snapshot with the first.
 */
#include <functional>

#include "catalog/model/media.h"
#include "catalog/model/metadata_description.h"
#include "catalog/model/rendition.h"
#include "catalog/model/stacks.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "database/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using fixtures::rows;

/// Operations that are refused only after they have written.
class Refusals : public fixtures::catalog_test {
protected:
    // The items are committed by the initializer of m, which runs before this body. The parent
    // gets one child with an item and one without, so that removing the tree meets both cases.
    Refusals() {
        commit([&] {
            album = add_tag("album", kest_util::collection_tag_type());
            album.set_media_order({m[0], m[1]});
            parent = add_tag("parent");
            kest::create_tag_under_tag(parent, "used", {}).add_media(m[0]);
            kest::create_tag_under_tag(parent, "unused", {});
        });
    }

    /// Every stored row, and the tags and descriptions as the caches show them.
    rows everything() const {
        std::string statements;
        // The table names are read from the database, so new tables are covered without a change
        // here.
        for (const std::string& table : sql("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            statements += "SELECT * FROM " + table + ";";
        }
        rows seen = sql(statements);
        // Probes the ids 1 to 29. A missing tag leaves a marker, so a tag that appears, vanishes,
        // moves or is renamed within that range changes the list.
        for (long id = 1; id < 30; ++id) {
            try {
                const kest::tag_base tag = kest::get_tag_base(handle(), id);
                seen.push_back(tag.get_name() + " under " + std::to_string(tag.get_parent_id()));
            } catch (const std::runtime_error&) {
                seen.emplace_back("no tag");
            }
        }
        // The tests below use "new" for the descriptions they create, so both entries must stay
        // empty after a refusal.
        seen.emplace_back(kest::metadata_description_identifier_exists(handle(), "new") ? "metadata" : "");
        seen.emplace_back(kest::rendition_description_identifier_exists(handle(), "new") ? "rendition" : "");
        return seen;
    }

    // The type of the error is part of the check, since a different one could mean that the
    // operation failed at an earlier point.
    template <class Error>
    void expect_no_trace(const std::function<void()>& operation) {
        const rows before = everything();
        abandon([&] {
            EXPECT_THROW(operation(), Error);
            // Reading now, while the failed work is still open, gives the caches a chance to pick
            // up values that the second snapshot must not show.
            EXPECT_NO_THROW(everything());  // fills the caches from the half-done work
        });
        EXPECT_THAT(everything(), ::testing::ContainerEq(before));
    }

    const ids m = commit([&] { return add_media(3); });
    kest::tag album, parent;
};

TEST_F(Refusals, AStackOfOneLeavesNoTag) {
    expect_no_trace<std::logic_error>([&] { kest::create_media_stack(handle(), {m[0]}); });
}

TEST_F(Refusals, AnItemCannotBeItsOwnVersion) {
    expect_no_trace<dbl::internal_database_error>([&] { kest::create_version(handle(), m[0], m[0]); });
}

TEST_F(Refusals, AnOrderThatNamesAnItemTwiceLeavesTheAlbumAsItWas) {
    // The album starts as m[0], m[1]. The new list repeats m[2] only at its end, and the old order
    // has to come back whole.
    expect_no_trace<dbl::internal_database_error>([&] { album.set_media_order({m[2], m[0], m[2]}); });
}

TEST_F(Refusals, ASubtreeThatIsInUseStaysWhole) {
    expect_no_trace<dbl::record_has_foreign_references_error>([&] {
        // The rename succeeds first, so there is a change to undo when the removal fails on the
        // child that has an item.
        parent.set_name("renamed");
        kest::get_tag_base(handle(), parent.get_id())
            .remove(/*leave_children=*/false, /*remove_references=*/false);
    });
}

TEST_F(Refusals, AValueOfTheWrongTypeLeavesNoDescription) {
    expect_no_trace<dbl::bad_entry_data_cast>([&] {
        // The description is created as a blob type, and the text value then fails against it. The
        // description must vanish along with the value.
        kest_util::create_or_load_metadata_description(handle(), "new", kest::metadata_type::blob_type);
        kest_util::create_media(handle(), "new", kest::metadata_type::blob_type, m[0], "text");
    });
}

TEST_F(Refusals, ARenditionOnATakenPathLeavesNoDescription) {
    expect_no_trace<std::logic_error>([&] {
        // Creating the description succeeds; the rendition then fails on its path, and must take
        // the description with it.
        kest::create_rendition_description(handle(), "new");
        kest::create_rendition(handle(), kest::load_media(handle(), m[0]),
                               kest::get_rendition_description_by_identifier(handle(), "new"), volume_id(),
                               "/photos/2.jpg", "");
    });
}

}  // namespace
