/*
 * Turns SQLite's integer results into C++ exceptions. The code is first made more precise with the
 * help of the connection and then mapped to an error type; a failure that the switch does not name
 * becomes an internal_database_error that carries the code.
 */
#include "database/sqlite/check_result.h"

#include <new>

#include <sqlite3.h>

#include "database/errors.h"

namespace dbl::sqlite_util {
namespace {

bool is_success(int code) {
    return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE;
}

}  // namespace

void check_result(int code, sqlite3* connection) {
    if (is_success(code)) {
        return;
    }
    // SQLITE_ERROR says little, so a failure recorded on the connection takes its place before the
    // switch: ERROR beside a recorded SQLITE_CORRUPT ends as database_corrupt_error.
    if (code == SQLITE_ERROR && !is_success(sqlite3_errcode(connection))) {
        code = sqlite3_errcode(connection);
    }
    switch (code) {
        case SQLITE_ABORT:
        case SQLITE_INTERRUPT:
            throw cancel_error();
        case SQLITE_BUSY:
            throw database_busy_error(
                "The sqlite database is busy or locked.  This operation may be successful if it is attempted "
                "again.");
        case SQLITE_NOMEM:
            throw std::bad_alloc();
        case SQLITE_CORRUPT:
            throw database_corrupt_error();
        default:
            break;
    }
    if (connection == nullptr) {
        throw internal_database_error(
            "An internal error was encountered in the sqlite database.  No sqlite error message is "
            "available.",
            code);
    }
    // The message belongs to SQLite and may change with the next call on the connection, so it is
    // copied here.
    throw internal_database_error(
        std::string("An error was encountered in the sqlite database: ") + sqlite3_errmsg(connection), code);
}

}  // namespace dbl::sqlite_util
