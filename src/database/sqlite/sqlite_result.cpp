/*
 * Drives one prepared statement through a run. The constructor takes the connection and the
 * declared column types from the query, and a cancel callback, if given, is held in a scope that
 * lasts as long as the result. Parameters must be bound before the first step, as SQLite refuses
 * to bind to a running statement. `advance` is `step` plus the reading of the row, and both keep
 * `at_end_` up to date.
 */
#include "database/sqlite/sqlite_result.h"

#include <stdexcept>

#include <sqlite3.h>

#include "database/sqlite/cells.h"
#include "database/sqlite/check_result.h"
#include "database/sqlite/statement.h"
#include "support/text/concat.h"

namespace dbl {

sqlite_result::sqlite_result(std::shared_ptr<prepared_statement> statement, const query& query,
                             const cancel_function_ptr& cancel)
    : sql_result_t(std::move(statement)),
      connection_(query.connection()),
      declared_columns_(query.result_columns()) {
    if (cancel) {
        cancel_scope_.emplace(connection_, *cancel);
    }
}

// With the connection closed or the statement finalized, `handle` would throw, and an exception
// that leaves a destructor ends the program. The reset gives up the statement's locks and makes it
// ready for another run.
sqlite_result::~sqlite_result() {
    if (connection_.is_open() && statement().is_valid()) {
        sqlite3_stmt* const engine = handle();
        sqlite3_reset(engine);
        sqlite3_clear_bindings(engine);
    }
}

sqlite3_stmt* sqlite_result::handle() const {
    connection_.ensure_open();
    return static_cast<const sqlite_util::statement&>(statement()).handle();
}

void sqlite_result::bind(const query& query) const {
    sqlite3_stmt* const engine = handle();
    sqlite_util::bind_positional(engine, query.positional_parameters());
    sqlite_util::bind_named(engine, query.named_parameters());
}

bool sqlite_result::step() {
    connection_.lock_for_sql();
    sqlite3_stmt* const engine = handle();
    const int code = sqlite3_step(engine);
    // A failure is an end too: stepping again would start the statement over.
    at_end_ = code != SQLITE_ROW;
    // This throws on a failure, so `at_end_` has to be set before it.
    sqlite_util::check_result(code, sqlite3_db_handle(engine));
    return !at_end_;
}

void sqlite_result::advance() {
    if (at_end_) {
        throw std::logic_error("An attempt to advance a query that had no more results was made.");
    }
    // At the end nothing is read, and `row_` keeps the values of the last row.
    if (step()) {
        sqlite_util::read_row(handle(), *declared_columns_, row_);
    }
}

int sqlite_result::column_index(std::string_view name) {
    sqlite3_stmt* const engine = handle();
    // Of two columns with one name, the later counts.
    for (int index = sqlite3_column_count(engine); index-- > 0;) {
        // With three columns, `index` is 2, 1 and then 0 here. SQLite gives a null name when it
        // runs out of memory.
        const char* const candidate = sqlite3_column_name(engine, index);
        if (candidate != nullptr && name == candidate) {
            return index;
        }
    }
    throw std::logic_error(lmg_util::concat("The column ", name, " is not a valid result of this query."));
}

}  // namespace dbl
