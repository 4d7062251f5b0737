#pragma once

#include <string>

#include "database/query.h"

// Whole-database work that reports its progress. A callback that answers `stop` ends it with
// dbl::cancel_error.

namespace dbl {

/// Copies every row of every registered table, ids included, into an empty database with the same tables.
/// Progress is told per mille. After any failure the target is as it was.
void copy_database(const database_connection& source, const database_connection& target,
                   const progress_callback& progress);

/// Copies one table inside the target's open transaction. `rows_done` of `total_rows` runs on across tables,
/// and is reported as a point between `progress_start` and `progress_end`.
void copy_table_rows(const table& source, const table& target, const progress_callback& progress,
                     int progress_start, int progress_end, long long total_rows, long long& rows_done);

long long row_count(const database_connection& connection, const std::string& table_name,
                    const progress_callback& progress, int done, int total);

void report_progress(int done, int total, const progress_callback& progress);

/// The query's single row; while the statement runs, the callback is consulted with `done` and `total`.
query_row run_with_progress(const query& query, const progress_callback& progress, int done, int total);

}  // namespace dbl
