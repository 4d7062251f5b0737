/*
 * Owns one prepared SQLite statement from its text to its end. The constructor compiles the text
 * and throws when no statement comes of it. `finalize` empties the handle, and from then on
 * `handle` throws, with `expired_` deciding which error.
 */
#include "database/sqlite/statement.h"

#include <sqlite3.h>

#include "database/errors.h"
#include "database/sqlite/check_result.h"

namespace dbl::sqlite_util {
namespace {

sqlite3_stmt* prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* handle = nullptr;
    if (!sql.empty()) {
        check_result(
            sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr),
            connection);
    }
    // SQLite reports success but gives no statement for a text of blanks or comments, so only the
    // null handle tells.
    if (handle == nullptr) {
        throw std::logic_error("The text of the query holds no sql statement.");
    }
    return handle;
}

}  // namespace

statement::statement(sqlite3* connection, std::string_view sql)
    : handle_(prepare(connection, sql), sqlite3_finalize) {}

sqlite3_stmt* statement::handle() const {
    if (handle_) {
        return handle_.get();
    }
    if (expired_) {
        throw prepared_query_expired_error();
    }
    throw std::runtime_error("The sqlite statement being accessed is invalid");
}

int statement::finalize() {
    // The handle is released first, or the unique_ptr would finalize it a second time.
    const int code = sqlite3_finalize(handle_.release());
    expired_ = code == SQLITE_SCHEMA;
    if (expired_) {
        throw prepared_query_expired_error();
    }
    return code;
}

}  // namespace dbl::sqlite_util
