/*
 * Brings a database to a given schema, or refuses it before anything is committed. ensure_schema
 * works in one transaction: it rules out databases of other programs, registers the version table,
 * compares the stored version, and then registers or creates the remaining tables in list order.
 * get_catalog_version_info is a separate path that classifies a file by its version number and
 * turns internal database errors into a result. Both paths read the number through select_version,
 * which needs the version table to exist.
 */
#include "catalog/store/schema_check.h"

#include <algorithm>

#include "catalog/store/errors.h"
#include "catalog/store/schema_transaction.h"
#include "catalog/store/tables.h"
#include "database/auto_ids.h"
#include "database/errors.h"
#include "database/record.h"
#include "database/sqlite/sqlite_database.h"

namespace kest {
namespace {

// With the current version at 9, this makes 7 and 8 upgradable, the two versions that
// upgrade_catalog can start from.
constexpr int oldest_upgradable_version = 7;

/// A database that has tables, but none of ours, belongs to some other program. The version table says
/// nothing, as probing a file creates one.
bool has_only_others_tables(const dbl::database_connection& database,
                            const std::vector<dbl::table_description>& tables) {
    const auto exists = [&](const dbl::table_description& table) {
        return database.table_exists(table.name());
    };
    // The search starts at the second entry because the first is the version table, so the list
    // must not be empty. The query compares tbl_name, which also leaves out indexes of the version
    // table. A database without tables yields no row and is accepted.
    return std::none_of(tables.begin() + 1, tables.end(), exists) &&
           dbl::select_value(database, "SELECT 1 FROM sqlite_master WHERE tbl_name != 'version_table'",
                             dbl::column_type::of<long>())
               .has_rows();
}

/// So does one without a version that has any table but ours and SQLite's own.
bool has_others_table_and_no_version(const dbl::database_connection& database,
                                     const std::vector<dbl::table_description>& tables) {
    // A stored version settles the question: unknown tables beside it are then tolerated.
    if (database.table_exists(tables::version) && select_version(database).has_rows()) {
        return false;
    }
    const dbl::query names = dbl::select_value(
        database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*'",
        dbl::column_type::of<std::string>());
    // One unknown table is enough, even next to known ones. The table of automatic ids is exempted
    // by name, as it need not be in the list.
    return std::any_of(names.begin(), names.end(), [&](const dbl::query_row& row) {
        const std::string name = row[0].get_string();
        return name != dbl::auto_id_table_name &&
               std::ranges::count(tables, name, &dbl::table_description::name) == 0;
    });
}

// Version 10 is newer, 9 is current, 8 and 7 are upgradable, and 6 is too old.
version_status status_of(int version) {
    if (version >= current_schema_version) {
        return version == current_schema_version ? version_status::current : version_status::newer;
    }
    return version >= oldest_upgradable_version ? version_status::upgradable : version_status::too_old;
}

}  // namespace

void ensure_catalog_schema(const dbl::database_connection& database) {
    ensure_schema(database, current_schema_version, define_catalog_tables());
}

void ensure_schema(const dbl::database_connection& database, int version,
                   const std::vector<dbl::table_description>& tables) {
    // An exception below leaves the scope before end(), which rolls back the tables created so
    // far.
    schema_transaction ensuring(database);
    // Just the checks are translated into a version error. A database error while the other tables
    // are registered keeps its own type.
    try {
        if (has_only_others_tables(database, tables) || has_others_table_and_no_version(database, tables)) {
            throw database_version_error();
        }
        // This must precede the version check, which selects from the table and may save a row
        // through get_version_table.
        register_table(database, tables.front());
        check_catalog_version(database, version);
    } catch (const dbl::internal_database_error&) {
        throw database_version_error();
    }
    for (auto table = tables.begin() + 1; table != tables.end(); ++table) {
        register_table(database, *table);
        if (table->name() == tables::rendition_description) {
            // The insert needs the table to exist, so it follows its registration directly, before
            // the later tables of the list.
            ensure_master_rendition_row(database);
        }
    }
    ensuring.end();
}

void register_table(const dbl::database_connection& database, const dbl::table_description& description) {
    if (database.table_exists(description.name())) {
        database.register_table(description);
    } else {
        database.create_table(description);
    }
}

void check_catalog_version(const dbl::database_connection& database, int version) {
    // The first row decides, so the loop body runs at most once. An empty table falls through to
    // the insert.
    for (const dbl::query_row& stored : select_version(database)) {
        if (stored[0].get_int() != version) {
            throw database_version_error();
        }
        return;
    }
    dbl::record row(get_version_table(database));
    row["version_number"] = version;
    row.save();
}

void ensure_master_rendition_row(const dbl::database_connection& database) {
    // Id 0 is the value that the upgrade from version 7 gives every media item as its rendition
    // description.
    const dbl::query master = dbl::select_value(
        database, "SELECT id FROM rendition_description_table WHERE id = 0", dbl::column_type::of<long>());
    if (!master.has_rows()) {
        dbl::query(database, "INSERT INTO rendition_description_table VALUES (0, :identifier)")
            .bind(":identifier", "kest_master_rendition")
            .execute();
    }
}

void ensure_version_table(const dbl::database_connection& database) {
    schema_transaction ensuring(database);
    register_table(database, define_version_table());
    ensuring.end();
}

dbl::query select_version(const dbl::database_connection& database) {
    return dbl::select_value(database, "SELECT version_number FROM version_table",
                             dbl::column_type::of<long>());
}

catalog_version_info get_catalog_version_info(const std::string& path) {
    try {
        const dbl::sqlite_database database(path);
        ensure_version_table(database);
        for (const dbl::query_row& stored : select_version(database)) {
            const int version = stored[0].get_int();
            return {status_of(version), version};
        }
        // The version table is empty, as in a file that was just created. The result is unreadable
        // with version 0.
        return {};
    } catch (const dbl::internal_database_error&) {
        return {};
    }
}

}  // namespace kest
