/*
 * Converts a catalog of version 7 or 8 to version 9 in place, one version per committed
 * transaction. The step from 7 to 8 rebuilds the media and tag tables with a change id and
 * recreates the stack indexes; the step to 9 adds one table. Each step checks the version before
 * it starts and again as its last write, when advance_version raises the number in the same
 * transaction. An interrupted run therefore resumes at the step that the stored version calls for.
 */
#include "catalog/store/upgrade.h"

#include <stdexcept>

#include "catalog/store/change_watcher.h"
#include "catalog/store/errors.h"
#include "catalog/store/old_schemas.h"
#include "catalog/store/schema_check.h"
#include "catalog/store/schema_transaction.h"
#include "catalog/store/tables.h"
#include "database/sqlite/sqlite_database.h"
#include "support/text/concat.h"

namespace kest {
namespace {

using dbl::database_connection;

// The pieces are joined into the statement as they are, so they must be SQL text or identifiers.
// Values go through bind instead.
template <class... Pieces>
void execute(const database_connection& database, const Pieces&... sql) {
    dbl::query(database, lmg_util::concat(sql...)).execute();
}

/// Holds one of SQLite's switches in a position, and puts it back afterwards.
class pragma_scope {
public:
    pragma_scope(database_connection database, const std::string& name, bool on)
        : database_(std::move(database)),
          pragma_("PRAGMA " + name),
          was_on_(dbl::select_value(database_, pragma_, dbl::column_type::of<bool>())
                      .single_row()[0]
                      .get_bool()) {
        set(on);
    }

    // A copy would put the switch back a second time, possibly while the original still needs it.
    pragma_scope(const pragma_scope&) = delete;
    pragma_scope& operator=(const pragma_scope&) = delete;

    ~pragma_scope() {
        try {
            set(was_on_);
        } catch (...) {
            // The switch belongs to this connection, not to the file.
        }
    }

private:
    void set(bool on) const { execute(database_, pragma_, on ? " = ON" : " = OFF"); }

    database_connection database_;
    std::string pragma_;
    bool was_on_;
};

// Calls may nest, as when upgrade_catalog runs the step from 7: the outer one replaces the error
// by an equal one.
template <class Steps>
void as_conversion(const Steps& steps) {
    try {
        steps();
    } catch (const std::exception&) {
        throw std::runtime_error("conversion failed");
    }
}

int read_version(const database_connection& database) {
    return select_version(database).single_row()[0].get_int();
}

void require_version(const database_connection& database, int version) {
    if (read_version(database) != version) {
        throw database_version_error();
    }
}

/// The last step of a transaction. It fails when another process has converted the file in the meantime.
void advance_version(const database_connection& database, int version) {
    require_version(database, version - 1);
    dbl::query(database, "UPDATE version_table SET version_number = :new_version")
        .bind(":new_version", version)
        .execute();
}

/// Moves the rows, ids included, into a table of the new shape.
void rebuild_table(const database_connection& database, const dbl::table_description& shape,
                   std::string_view selected_columns) {
    const std::string& name = shape.name();
    // Fetched before the rename, while the name still stands for the old table, whose description
    // lists the indexes to drop.
    const dbl::table old_table = database.get_table(name);
    execute(database, "ALTER TABLE ", name, " RENAME TO ", name, "_old");
    // A renamed table keeps the names of its indexes, which the new one needs.
    for (const auto& [index_name, columns] : old_table.description().indexes()) {
        execute(database, "DROP INDEX ", index_name);
    }
    // The rename has freed the name, so this creates the table: media_table is new and empty, and
    // media_table_old holds the rows.
    register_table(database, shape);
    dbl::query(database,
               lmg_util::concat("INSERT INTO ", name, " SELECT ", selected_columns, " FROM ", name, "_old"))
        .bind(":change_id", read_current_change_id(database))
        .execute();
    execute(database, "DROP TABLE ", name, "_old");
}

}  // namespace

void convert_catalog(const std::string& path, const dbl::progress_callback& progress) {
    upgrade_catalog(dbl::sqlite_database(path), progress);
}

void upgrade_catalog(const database_connection& database, const dbl::progress_callback& progress) {
    as_conversion([&] {
        // A file left at 8 by an interrupted run skips this step. A file of version 6 enters it
        // and is refused there.
        if (read_version(database) < 8) {
            upgrade_catalog_7_to_8(database, progress);
        }
        // Also refuses a file that is already at 9.
        require_version(database, 8);
        ensure_catalog_schema_v8(database);

        schema_transaction converting(database);
        register_table(database, define_db_change_timestamp_table());
        advance_version(database, 9);
        converting.end();
    });
}

void upgrade_catalog_7_to_8(const database_connection& database, const dbl::progress_callback& /*progress*/) {
    as_conversion([&] {
        ensure_version_table_v7(database);
        require_version(database, 7);
        ensure_catalog_schema_v7(database);

        // Otherwise a rename would point the other tables' foreign keys at a table that is then dropped.
        const pragma_scope foreign_keys(database, "foreign_keys", false);
        const pragma_scope plain_renames(database, "legacy_alter_table", true);

        schema_transaction converting(database);
        // The 0 refers to the rendition description with id 0, the master.
        rebuild_table(
            database, define_media_table(),
            "id, :change_id AS change_id, full_filepath, filepath_search_index, filename_search_index, "
            "mime_type, volume_id, search_date_begin, search_date_end, 0 AS rendition_description_id");
        rebuild_table(
            database, define_tag_table(),
            "id, :change_id AS change_id, name, parent_id, sibling_index, type_name, media_is_ordered, "
            "can_tag_media, can_have_children, applies_to_all_in_media_stack, "
            "applies_to_all_in_version_stack");
        rebuild_stack_indexes(database);
        advance_version(database, 8);
        converting.end();
    });
}

void rebuild_stack_indexes(const database_connection& database) {
    constexpr std::string_view member_tables[] = {tables::version_stack_to_media,
                                                  tables::media_stack_to_media};
    for (const std::string_view table : member_tables) {
        // There is no IF EXISTS: a missing index is an error. Run this inside a transaction, so
        // that a failure here or below does not leave the tables without their indexes.
        execute(database, "DROP INDEX ", table, "_stack_clustered_index");
    }
    for (const std::string_view table : member_tables) {
        // With the stack's tag first and media_index second, the members of one stack can be read
        // in order from the index alone.
        execute(database, "CREATE INDEX ", table, "_stack_clustered_index ON ", table,
                "(stack_tag_id, media_index, media_id)");
    }
}

}  // namespace kest
