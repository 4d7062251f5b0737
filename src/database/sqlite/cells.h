#pragma once

#include "database/query.h"

struct sqlite3_stmt;

// Cells on their way into and out of SQLite.

namespace dbl::sqlite_util {

/// Binds to the parameter at `index`, counted from 1; an index that the statement lacks is ignored.
/// Throws std::logic_error for a type that has no stored form.
void bind_value(sqlite3_stmt* statement, const entry_data& cell, int index);
void bind_positional(sqlite3_stmt* statement, const cell_list& values);
void bind_named(sqlite3_stmt* statement, const query::named_values& values);

/// Column `index` of the current row, by its storage class and then by its declared type.
entry_data read_value(sqlite3_stmt* statement, int index, const column_type& declared);

/// Replaces `row` by the current row. Throws dbl::column_count_error unless there is one description per
/// column.
void read_row(sqlite3_stmt* statement, const column_list& declared, cell_list& row);

}  // namespace dbl::sqlite_util
