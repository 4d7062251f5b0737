#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

// As little around SQLite's C API as keeps the floors readable.

namespace bench {

inline constexpr const char* catalog_file = "catalog.lmg7db";

/// A statement that is prepared once. Texts are bound without a copy.
class statement {
public:
    statement(sqlite3* database, const std::string& sql) : handle_(nullptr, sqlite3_finalize) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
        handle_.reset(prepared);
    }

    /// Calls `on_row` with this statement for each row.
    template <class OnRow, class... Values>
    void each(const OnRow& on_row, const Values&... values) {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
        int code = SQLITE_OK;
        while ((code = sqlite3_step(handle_.get())) == SQLITE_ROW) {
            on_row(*this);
        }
        sqlite3_reset(handle_.get());
        if (code != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errstr(code));
        }
    }

    /// Runs the statement, and gives the number that it selects, or else 0.
    template <class... Values>
    long long operator()(const Values&... values) {
        long long selected = 0;
        each([&](const statement& row) { selected = row.number(0); }, values...);
        return selected;
    }

    /// Runs the statement, and tells whether it selects a row.
    template <class... Values>
    bool selects(const Values&... values) {
        bool found = false;
        each([&](const statement&) { found = true; }, values...);
        return found;
    }

    int columns() const { return sqlite3_column_count(handle_.get()); }
    long long number(int column) const { return sqlite3_column_int64(handle_.get(), column); }

    std::string_view text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_.get(), column))};
    }

private:
    template <class Value>
    void bind(int index, const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            sqlite3_bind_int64(handle_.get(), index, value);
        } else if constexpr (std::is_floating_point_v<Value>) {
            sqlite3_bind_double(handle_.get(), index, value);
        } else {
            const std::string_view text(value);
            sqlite3_bind_text(handle_.get(), index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// The catalog in a folder, open with the library's pragmas. Opening checks what the library checks, and
/// throws std::runtime_error on a file that the library would have to mend first. Its commits leave the
/// library's trace.
class bare_catalog {
public:
    explicit bare_catalog(const std::string& folder);

    statement prepare(const std::string& sql) const { return {database_.get(), sql}; }

    void begin();
    long long next_id();

    /// The change id that the open transaction will commit under.
    long long change_id() const { return change_id_; }
    void commit();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    statement begin_ = prepare("BEGIN IMMEDIATE");
    statement read_change_id_ =
        prepare("SELECT change_id FROM change_table WHERE change_type = 'db_changed'");
    statement write_change_id_ =
        prepare("UPDATE change_table SET change_id = ? WHERE change_type = 'db_changed'");
    statement write_time_ =
        prepare("INSERT INTO db_change_timestamp_table VALUES (?, strftime('%Y%m%dT%H%M%S', 'now'))");
    statement read_counter_ = prepare("SELECT last_assigned_id FROM _dbl_auto_id_table");
    statement write_counter_ = prepare("UPDATE _dbl_auto_id_table SET last_assigned_id = ?");
    statement commit_ = prepare("COMMIT");
    long long change_id_ = 0;
    long long last_id_ = 0;
};

/// A hash of all rows of a catalog, the times of its commits aside.
std::size_t fingerprint(const std::string& folder);

}  // namespace bench
