/*
 * Carries values between cells and SQLite statements, in both directions. On the way in, the type
 * that a cell holds picks the bind call; on the way out, the storage class of the value picks the
 * read, and the declared column type then shapes integers and texts. Text and bytes are copied
 * both ways, so neither side depends on the other's memory.
 */
#include "database/sqlite/cells.h"

#include <new>
#include <stdexcept>
#include <utility>

#include <sqlite3.h>

#include "database/errors.h"
#include "database/sqlite/check_result.h"
#include "support/text/iso_time.h"

namespace dbl::sqlite_util {
namespace {

using boost::posix_time::ptime;

/// Binds one held value and yields the engine's result.
struct binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(bool value) const { return (*this)(value ? 1 : 0); }
    int operator()(int value) const { return sqlite3_bind_int(statement, index, value); }
    int operator()(long value) const { return (*this)(entry_data(value).get_int()); }
    int operator()(long long value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const ptime& value) const { return (*this)(lmg_util::to_iso_text(value)); }
    int operator()(const fixed_string& value) const { return (*this)(value.text); }

    int operator()(const std::string& text) const {
        // SQLITE_TRANSIENT has SQLite copy the text before the call returns. That is needed
        // because the text of a time is a temporary that dies right after.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    int operator()(const blob& bytes) const {
        // An empty vector has no address, and SQLite would take that for NULL.
        return bytes.empty()
                   ? sqlite3_bind_zeroblob(statement, index, 0)
                   : sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }

    // As a template this is a better match than an overload that needs a conversion, so a type
    // without an overload of its own is refused instead of being silently converted.
    template <class Other>
    int operator()(const Other&) const {
        throw std::logic_error("An unrecognized data type was encountered in the sqlite binding code.");
    }
};

// The declared type is asked first, as SQLite has no storage class for bool and may hold a whole
// number in a column of doubles. The limit for a long is 32 bits even where the platform's is
// wider: 2147483647 is read as a long, 2147483648 as a long long.
entry_data read_integer(long long value, const column_type& declared) {
    if (declared.is<bool>()) {
        return value != 0;
    }
    if (declared.is<double>()) {
        return static_cast<double>(value);
    }
    // A value too large for a long stays whole, and fails in the getter that cannot hold it.
    if (declared.is<long long>() || !std::in_range<std::int32_t>(value)) {
        return value;
    }
    return static_cast<long>(value);
}

entry_data read_text(std::string_view text, const column_type& declared) {
    if (declared.is<ptime>()) {
        return lmg_util::from_iso_text(text);
    }
    if (declared.is<fixed_string>()) {
        return fixed_string{declared.size, std::string(text)};
    }
    if (declared.is<std::wstring>()) {
        // The bytes are passed on as they are, without decoding them into wide characters.
        return blob(text.begin(), text.end());
    }
    return text;
}

/// The bytes that SQLite has just handed out for the column.
std::string_view bytes_at(const void* data, sqlite3_stmt* statement, int index) {
    // A null pointer alone is no failure, since SQLite also returns it for an empty blob; only the
    // error code tells that memory ran out.
    if (data == nullptr && sqlite3_errcode(sqlite3_db_handle(statement)) == SQLITE_NOMEM) {
        throw std::bad_alloc();
    }
    // The size must be asked after the text or blob call, which may convert the value and change
    // its length. `data` is an argument, so that call has already been made.
    return {static_cast<const char*>(data), static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
}

}  // namespace

void bind_value(sqlite3_stmt* statement, const entry_data& cell, int index) {
    const int code = cell.visit(binder{statement, index});
    // SQLITE_RANGE is passed over: a name that the statement lacks has index 0, and a surplus
    // positional value lies past the last mark. Such values are ignored, so one set of values can
    // serve texts that use only some of them.
    if (code != SQLITE_OK && code != SQLITE_RANGE) {
        check_result(code, sqlite3_db_handle(statement));
    }
}

void bind_positional(sqlite3_stmt* statement, const cell_list& values) {
    int index = 0;
    for (const entry_data& value : values) {
        // SQLite counts parameters from 1, hence the increment before use.
        bind_value(statement, value, ++index);
    }
}

void bind_named(sqlite3_stmt* statement, const query::named_values& values) {
    for (const auto& [name, value] : values) {
        bind_value(statement, value, sqlite3_bind_parameter_index(statement, name.c_str()));
    }
}

entry_data read_value(sqlite3_stmt* statement, int index, const column_type& declared) {
    // Asked before the value is read, because the type is undefined once SQLite has converted it.
    // A column may hold another class than the declared one, so each value is checked by itself.
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return read_integer(sqlite3_column_int64(statement, index), declared);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        case SQLITE_BLOB: {
            const std::string_view bytes = bytes_at(sqlite3_column_blob(statement, index), statement, index);
            return blob(bytes.begin(), bytes.end());
        }
        default:
            return read_text(bytes_at(sqlite3_column_text(statement, index), statement, index), declared);
    }
}

void read_row(sqlite3_stmt* statement, const column_list& declared, cell_list& row) {
    // Comes before the row is cleared, so a mismatch leaves the previous cells in place.
    if (sqlite3_column_count(statement) != std::ssize(declared)) {
        throw column_count_error();
    }
    row.clear();
    row.reserve(declared.size());
    for (const column_description& column : declared) {
        // The number of cells read so far is also the index of the next column.
        row.push_back(read_value(statement, static_cast<int>(row.size()), column.type()));
    }
}

}  // namespace dbl::sqlite_util
