#include "bare_sqlite.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalog/store/schema.h"
#include "catalog/store/tables.h"
#include "database/auto_ids.h"
#include "support/text/concat.h"

namespace bench {
namespace {

namespace tables = kest::tables;

/// Their rows draw their ids from the catalog's counter.
constexpr std::array tables_with_ids{tables::volume,
                                     tables::rendition_description,
                                     tables::rendition_to_master,
                                     tables::media,
                                     tables::tag,
                                     tables::metadata_description,
                                     tables::metadata_string,
                                     tables::metadata_integer,
                                     tables::metadata_decimal,
                                     tables::metadata_date_time,
                                     tables::metadata_blob};

constexpr std::array other_tables{tables::version,
                                  tables::change,
                                  tables::db_change_timestamp,
                                  tables::tag_to_media,
                                  tables::media_stack_to_media,
                                  tables::version_stack_to_media,
                                  tables::media_stack_sort,
                                  tables::version_stack_sort,
                                  tables::media_to_metadata,
                                  tables::tag_to_metadata,
                                  dbl::auto_id_table_name};

sqlite3* open(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = 6000; PRAGMA temp_store = MEMORY",
                 nullptr, nullptr, nullptr);
    return database;
}

}  // namespace

bare_catalog::bare_catalog(const std::string& folder)
    : database_(open(folder + catalog_file), sqlite3_close_v2) {
    const auto require = [&](bool holds) {
        if (!holds) {
            throw std::runtime_error(folder + " holds no catalog that the library would open unchanged");
        }
    };
    // The library looks at the schema under the write lock, as another process may be creating it.
    begin_();
    statement table_exists = prepare("SELECT name FROM sqlite_master WHERE type='table' AND name = ?");
    const auto exists = [&](std::string_view table) { return table_exists.selects(table); };
    require(std::ranges::all_of(tables_with_ids, exists) && std::ranges::all_of(other_tables, exists) &&
            prepare("SELECT version_number FROM version_table")() == kest::current_schema_version &&
            prepare("SELECT id FROM rendition_description_table WHERE id = 0").selects());
    commit_();

    long long largest_id = 0;
    for (const std::string_view table : tables_with_ids) {
        largest_id = std::max(largest_id, prepare(lmg_util::concat("SELECT max(id) FROM ", table))());
    }
    require(
        read_counter_() >= largest_id &&
        prepare("SELECT id FROM tag_table WHERE parent_id = 0 AND name = 'stack_ns'").selects() &&
        prepare("SELECT id FROM volume_table WHERE type = 'database_relative_drive' AND serial != '' LIMIT 1")
            .selects());
}

void bare_catalog::begin() {
    begin_();
    change_id_ = read_change_id_() + 1;
}

long long bare_catalog::next_id() {
    last_id_ = (last_id_ != 0 ? last_id_ : read_counter_()) + 1;
    return last_id_;
}

void bare_catalog::commit() {
    write_change_id_(change_id_);
    write_time_(change_id_);
    if (last_id_ != 0) {
        write_counter_(std::exchange(last_id_, 0));
    }
    commit_();
}

std::size_t fingerprint(const std::string& folder) {
    const bare_catalog catalog(folder);
    std::size_t hash = 0;
    const auto add_row = [&](const statement& row) {
        for (int column = 0; column < row.columns(); ++column) {
            hash = hash * 31 + std::hash<std::string_view>()(row.text(column));
        }
    };
    catalog.prepare("SELECT name FROM sqlite_master WHERE type = 'table'").each([&](const statement& table) {
        const std::string name(table.text(0));
        const std::string columns = name == "db_change_timestamp_table" ? "change_id" : "*";
        catalog.prepare("SELECT " + columns + " FROM " + name + " ORDER BY rowid").each(add_row);
    });
    return hash;
}

}  // namespace bench
