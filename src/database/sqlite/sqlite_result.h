#pragma once

#include <optional>

#include "database/cancel_callback_scope.h"
#include "database/query.h"

struct sqlite3_stmt;

namespace dbl {

/// One run of a query on SQLite. It leaves its statement reset and without bindings.
/// Once the database is closed, whatever would reach the engine throws dbl::database_connection_error.
class sqlite_result final : public sql_result_t {
public:
    sqlite_result(std::shared_ptr<prepared_statement> statement, const query& query,
                  const cancel_function_ptr& cancel);
    ~sqlite_result() override;

    int column_index(std::string_view name) override;
    const cell_list& row() const override { return row_; }
    void advance() override;
    bool at_end() const override { return at_end_; }

    sqlite3_stmt* handle() const;
    void bind(const query& query) const;

    /// Runs on to the next row without reading it; false when there is none.
    bool step();

private:
    database_connection connection_;
    cow_ptr<column_list> declared_columns_;
    std::optional<cancel_callback_scope> cancel_scope_;
    cell_list row_;
    bool at_end_ = false;
};

}  // namespace dbl
