#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/query_result.h"
#include "database/table.h"

namespace dbl {

/// An SQL statement with its values and the types of its result columns. Copying allocates nothing, and a
/// query may be run any number of times, also while an earlier result is still being read.
///
///     query(database, "DELETE FROM note WHERE id = :id").bind(":id", 7).execute();
class query {
public:
    using named_values = std::map<std::string, entry_data, std::less<>>;

    query() = default;
    explicit query(database_connection connection, std::string sql = {});

    /// For a text that is built once and run often.
    query(database_connection connection, cow_ptr<std::string> sql);

    const database_connection& connection() const noexcept { return connection_; }
    const std::string& sql() const { return *sql_; }
    const named_values& named_parameters() const { return *named_; }
    const cell_list& positional_parameters() const { return *positional_; }
    const cow_ptr<column_list>& result_columns() const noexcept { return result_columns_; }

    void set_sql(std::string sql) { sql_ = cow_ptr(std::move(sql)); }

    /// The value of a named parameter, to be assigned to. The name includes its colon.
    entry_data& parameter(std::string_view name);

    /// Sets a named parameter and gives the query back.
    query& bind(std::string_view name, entry_data value) &;
    query bind(std::string_view name, entry_data value) &&;

    /// The values of the "?" marks, in order.
    void set_parameters(cell_list values);

    void set_result_columns(cow_ptr<column_list> columns);
    void set_result_table(const table& table);
    void add_result_column(column_description column);

    /// Adds a result column that is read by position only.
    void add_ignored_result_column(column_type type);

    void execute(const cancel_function_ptr& cancel = {}) const;
    query_iterator run(const cancel_function_ptr& cancel = {}) const;
    query_iterator begin() const { return run(); }
    query_iterator end() const { return {}; }

    /// The first row. Throws dbl::no_results_error when there is none.
    query_row single_row(const cancel_function_ptr& cancel = {}) const;
    bool has_rows() const { return begin() != end(); }

    /// The first column of every row.
    std::vector<long> ids() const;

    /// The first column of the first row; nothing when there is no row, or a null.
    std::optional<long> first_id() const;

    /// Appends the first column of every row. Needs no result columns.
    void read_ids(std::vector<int>& ids) const;

    /// Runs a statement with one "?" once for each id. The query's own values are not bound.
    void execute_for_each_id(const std::vector<int>& ids) const;

    /// Keeps the prepared statement among 5000 instead of 20: for texts that come again and again.
    bool large_cache = false;

private:
    database_connection connection_;
    cow_ptr<std::string> sql_;
    cow_ptr<named_values> named_;
    cow_ptr<cell_list> positional_;
    cow_ptr<column_list> result_columns_;
};

/// "SELECT * FROM", the table's name and then `rest`, yielding the table's rows.
query select_from(const table& table, std::string_view rest = {});

/// A query whose result is one column of the given type.
query select_value(const database_connection& connection, std::string sql, column_type type);

}  // namespace dbl
