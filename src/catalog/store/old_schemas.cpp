/*
 * Derives the older schemas by subtraction: version 8 from the current tables, version 7 from
 * version 8. A table, column or index added to the current schema therefore shows up in both older
 * ones too, unless it is also removed here.
 */
#include "catalog/store/old_schemas.h"

#include <set>

#include "catalog/store/schema_check.h"
#include "catalog/store/tables.h"

namespace kest {
namespace {

using dbl::table_description;
using name_set = std::set<std::string_view>;

std::vector<table_description> without_tables(std::vector<table_description> all, const name_set& names) {
    std::erase_if(all, [&](const table_description& table) { return names.contains(table.name()); });
    return all;
}

// Rebuilds the table without the named parts. The result gets an automatic id column from its
// constructor, which is why the copied columns skip it, so use this only for tables that have one.
// Index names are full names, and an index on a dropped column must be named as well, or it would
// refer to a column that is gone. A name that matches nothing is ignored silently.
table_description without(const table_description& table, const name_set& columns, const name_set& indexes) {
    table_description older(table.name(), dbl::id_column::automatic);
    for (const dbl::column_description& column : table.columns()) {
        if (column.name() != table_description::id_column_name && !columns.contains(column.name())) {
            older.add_column(column);
        }
    }
    for (const auto& [name, indexed_columns] : table.indexes()) {
        if (!indexes.contains(name)) {
            older.add_index(name, indexed_columns);
        }
    }
    return older;
}

}  // namespace

std::vector<table_description> define_catalog_tables_v8() {
    return without_tables(define_catalog_tables(), {tables::db_change_timestamp});
}

std::vector<table_description> define_catalog_tables_v7() {
    auto all = without_tables(define_catalog_tables_v8(),
                              {tables::rendition_description, tables::rendition_to_master});
    for (table_description& table : all) {
        if (table.name() == tables::media) {
            // The rendition column has to go together with the table it references, which was
            // removed above.
            table =
                without(table, {"change_id", "rendition_description_id"}, {"media_table_change_id_index"});
        } else if (table.name() == tables::tag) {
            // The parent and sibling columns stay; only their index is missing in version 7.
            table = without(table, {"change_id"},
                            {"tag_table_change_id_index", "tag_table_parent_sibling_index"});
        }
    }
    return all;
}

void ensure_catalog_schema_v8(const dbl::database_connection& database) {
    ensure_schema(database, 8, define_catalog_tables_v8());
}

void ensure_catalog_schema_v7(const dbl::database_connection& database) {
    ensure_schema(database, 7, define_catalog_tables_v7());
}

void check_catalog_version_v8(const dbl::database_connection& database) {
    check_catalog_version(database, 8);
}

void check_catalog_version_v7(const dbl::database_connection& database) {
    check_catalog_version(database, 7);
}

// The version table itself has never changed.

void ensure_version_table_v8(const dbl::database_connection& database) {
    ensure_version_table(database);
}

void ensure_version_table_v7(const dbl::database_connection& database) {
    ensure_version_table(database);
}

}  // namespace kest
