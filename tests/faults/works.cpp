/*
 * Three pieces of work for the sweep, each of which sets up a file, does the work and judges what
 * a failed attempt has left. Saving a selection takes several commits, so some of them may have
 * gone through; adding and stacking is one transaction, so the file must be as it was; the upgrade
 * may have stopped on the way. every_work() hands them out as named factories, so that each job is
 * new and has its own sandbox.
 */
#include <optional>

#include <gmock/gmock.h>

#include "catalog/model/connection.h"
#include "catalog/model/media.h"
#include "catalog/model/stacks.h"
#include "catalog/model/volume.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/transaction.h"
#include "catalog/store/upgrade.h"
#include "catalog/util/builtin_tags.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "database/errors.h"
#include "faults/sweep.h"
#include "fixtures/catalog/literal_catalogs.h"
#include "support/text/concat.h"
#include "sync_front/session.h"
#include "tandry/stand_in.h"
#include "vrt/stand_in.h"

namespace faults {
namespace {

using fixtures::rows;

/// Marks a local album, and brings in a read-only online album with its group: four commits.
class save_selection : public work {
public:
    void prepare() override {
        {
            // Lives in this block only, so it is closed before the session lists the same file.
            const kest::connection catalog(kest::open_mode::create_if_missing, path);
            kest::transaction adding(catalog.handle());
            adding.begin();
            kest::create_tag_in_namespace(
                kest_util::create_or_load_ns(catalog.handle(), kest_util::collection_ns), "Local",
                kest_util::collection_tag_type());
            adding.end();
        }
        tandry::stand_in::current() = {.sync_catalog = sandbox.folder()};
        VRT::stand_in::current().albums = {VRT::stand_in::dictionary{
            {VRT::keys::title, "Shared"}, {VRT::keys::online_id, "o1"}, {VRT::keys::rights, "r"}}};
        std::string settings_xml;
        std::string online_xml;
        ASSERT_EQ(session_.list_albums(sandbox.folder(), settings_xml, online_xml), KOVA::no_error);
    }

    /// Like the dialog, it names the albums that have come into being since the last attempt.
    bool attempt() override {
        // At first only Local has an id, so Group and Shared go out with an empty localid. Once a
        // failed attempt has made Group, the next one sends its id.
        const std::string selection = "<tags>" + start_tag("Local", "", "1", "collection") + "</tag>" +
                                      start_tag("Group", "", "2", "collection_group") +
                                      start_tag("Shared", "o1", "1", "collection") + "</tag></tag></tags>";
        return session_.save_selection(selection, "<syncon/>", "guest") == KOVA::no_error;
    }

    // The sweep is about to put the old file back, and links to albums made since then would no
    // longer fit it.
    void close() override { tandry::stand_in::current().tags.clear(); }

    void check_remains() override {
        const rows shared = values_of("Shared");
        EXPECT_THAT(shared, ::testing::AnyOf(rows{}, rows{"0", "3", "r"}));
        EXPECT_THAT(values_of("Local"), ::testing::AnyOf(rows{}, rows{"1"}));
        // A link may be there only when the album is in the file, so the catalog has to be
        // committed ahead of the sync library.
        EXPECT_TRUE(tandry::stand_in::current().tags.empty() || !shared.empty());
        // Each SELECT looks for one kind of leftover: a tag without a name or change id, metadata
        // that no tag refers to, an id above the last one recorded as assigned, and a change id
        // that differs from the number of timestamps.
        EXPECT_EQ(sql("SELECT id FROM tag_table WHERE name IS NULL OR change_id = 0;"
                      "SELECT id FROM (SELECT id FROM metadata_integer_table UNION SELECT id FROM "
                      "metadata_string_table) "
                      "WHERE id NOT IN (SELECT metadata_id FROM tag_to_metadata_table);"
                      "SELECT id FROM tag_table, _dbl_auto_id_table WHERE id > last_assigned_id;"
                      "SELECT 1 FROM change_table WHERE change_id != (SELECT count(*) FROM "
                      "db_change_timestamp_table)"),
                  rows{});
        EXPECT_NO_THROW(kest::connection(kest::open_mode::must_exist, path));
    }

    /// Without ids, which depend on the order in which the steps succeeded.
    rows contents() const override {
        rows all =
            sql("SELECT t.name, t.type_name, p.name FROM tag_table t JOIN tag_table p ON p.id = t.parent_id "
                "ORDER BY t.name");
        for (const rows& values : {values_of("Local"), values_of("Shared")}) {
            all.insert(all.end(), values.begin(), values.end());
        }
        return all;
    }

private:
    std::string start_tag(const std::string& name, const char* online_id, const char* status,
                          const char* type) const {
        const rows id = sql("SELECT id FROM tag_table WHERE name = '" + name + "'");
        return lmg_util::concat("<tag localid='", id.empty() ? "" : id.front(), "' online='", online_id,
                                "' a='' name='", name, "' status='", status, "' b='' type='", type, "'>");
    }

    rows values_of(const std::string& name) const {
        // SQLite sorts numbers ahead of text, so the values of Shared come as 0, 3, r, the order
        // that check_remains() compares with.
        return sql(
            "SELECT value FROM (SELECT * FROM metadata_integer_table UNION SELECT * FROM "
            "metadata_string_table) v "
            "JOIN tag_to_metadata_table ON v.id = metadata_id JOIN tag_table t ON t.id = tag_id "
            "WHERE name = '" +
            name + "' ORDER BY value");
    }

    KOVA::session session_;
};

/// The second attempt runs on the connection on which the first has failed.
class add_and_stack : public work {
public:
    void prepare() override {
        const kest::connection created(kest::open_mode::create_if_missing, path);
        before_ = contents();
    }

    bool attempt() override {
        // Empty only at first and after close(), so a retry keeps the small cache as well as the
        // connection.
        if (!catalog_) {
            catalog_.emplace(kest::open_mode::must_exist, path);
            // Pages then spill into the file in the middle of the transaction, not only at its commit.
            kest::lock_connection(catalog_->handle()).set_cache_size(20);
        }
        try {
            write(catalog_->handle());
            return true;
        } catch (const dbl::internal_database_error&) {
            return false;
        }
    }

    void close() override { catalog_.reset(); }
    void check_remains() override { EXPECT_EQ(contents(), before_); }

private:
    // An exception skips adding.end(), and the transaction is then destroyed without it; nothing
    // written up to there may stay.
    static void write(const kest::connection_handle& catalog) {
        kest::transaction adding(catalog);
        adding.begin();
        const long volume = kest::get_all_volumes(catalog).front().id;
        std::vector<long> ids;
        for (const char* name : {"a.jpg", "a-edited.jpg", "b.jpg"}) {
            ids.push_back(kest::create_media(catalog, volume, name, "image/jpeg").get_id());
        }
        kest_util::create_media(catalog, "exif:Make", kest::metadata_type::string_type, ids[0], "Maker");
        kest::create_version(catalog, ids[1], ids[0]);
        // By now a.jpg and a-edited.jpg are tied as versions, so the stack takes in media that
        // already belong together.
        kest::create_media_stack(catalog, {ids[2], ids[1], ids[0]});
        adding.end();
    }

    std::optional<kest::connection> catalog_;
    rows before_;
};

// A failed attempt may leave version 7 or 8, and the next one must reach 9 from either.
class upgrade : public work {
public:
    void prepare() override {
        fixtures::write_old_catalog(path, 7);
        before_ = contents();
        kept_ = kept_rows();
    }

    bool attempt() override {
        try {
            kest::convert_catalog(path, {});
        } catch (const std::runtime_error&) {
            return false;
        }
        // Coming back without an exception is not enough; the file itself must say 9.
        return sql("SELECT * FROM version_table") == rows{"9"};
    }

    void check_remains() override {
        // At version 7 nothing may have changed, so everything is compared. At 8 the tables may
        // differ, and only the rows of kept_rows() must be the same.
        if (sql("SELECT * FROM version_table") == rows{"7"}) {
            EXPECT_EQ(contents(), before_);
        } else {
            // Version 9 fails here too: the work would be done although it was reported as failed.
            EXPECT_EQ(sql("SELECT * FROM version_table"), rows{"8"});
            EXPECT_EQ(kept_rows(), kept_);
        }
    }

private:
    rows kept_rows() const {
        return sql("SELECT id, full_filepath FROM media_table; SELECT id, name, parent_id FROM tag_table");
    }

    rows before_;
    rows kept_;
};

template <class Work>
std::unique_ptr<work> make() {
    // A template of plain functions, so that make<upgrade> fits the function pointer in work_kind.
    return std::make_unique<Work>();
}

}  // namespace

std::vector<work_kind> every_work() {
    return {{"SaveSelection", make<save_selection>},
            {"AddAndStack", make<add_and_stack>},
            {"Upgrade", make<upgrade>}};
}

}  // namespace faults
