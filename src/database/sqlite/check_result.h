#pragma once

struct sqlite3;

namespace dbl::sqlite_util {

/// The one place where a result code of SQLite becomes an error of the layer. Returns for OK, ROW and DONE.
/// The connection supplies the message, and may be null.
void check_result(int code, sqlite3* connection);

}  // namespace dbl::sqlite_util
