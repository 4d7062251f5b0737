#include "bare_sqlite.h"

#include <utility>

namespace bench {
namespace {

sqlite3* open(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous = FULL; PRAGMA cache_size = 6000; PRAGMA temp_store = MEMORY",
                 nullptr, nullptr, nullptr);
    return database;
}

}  // namespace

bare_catalog::bare_catalog(const std::string& folder)
    : database_(open(folder + catalog_file), sqlite3_close_v2) {}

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
