/*
 * Builds SQL statements with their values and hands them to the connection to run. A caller sets
 * parameters and result columns, then a running method takes the connection's lock; single_row,
 * first_id and ids read from the cursor that run yields, while read_ids and execute_for_each_id
 * leave the reading or repeating to the connection's own routines.
 */
#include "database/query.h"

#include "database/database_implementer.h"
#include "database/errors.h"
#include "support/text/concat.h"

namespace dbl {

query::query(database_connection connection, std::string sql)
    : query(std::move(connection), cow_ptr(std::move(sql))) {}

query::query(database_connection connection, cow_ptr<std::string> sql)
    : connection_(std::move(connection)), sql_(std::move(sql)) {}

entry_data& query::parameter(std::string_view name) {
    return named_.write()[std::string(name)];
}

query& query::bind(std::string_view name, entry_data value) & {
    parameter(name) = std::move(value);
    return *this;
}

query query::bind(std::string_view name, entry_data value) && {
    // Inside the body the query is an lvalue, so this calls the other overload. Returning by value
    // lets the result of a chain outlive the temporary that it began with.
    return std::move(bind(name, std::move(value)));
}

void query::set_parameters(cell_list values) {
    positional_ = cow_ptr(std::move(values));
}

void query::set_result_columns(cow_ptr<column_list> columns) {
    result_columns_ = std::move(columns);
}

void query::set_result_table(const table& table) {
    set_result_columns(table.description().shared_columns());
}

void query::add_result_column(column_description column) {
    result_columns_.write().push_back(std::move(column));
}

void query::add_ignored_result_column(column_type type) {
    add_result_column({"ignored", type});
}

void query::execute(const cancel_function_ptr& cancel) const {
    run(cancel);
}

query_iterator query::run(const cancel_function_ptr& cancel) const {
    return connection_.lock_for_sql().run_query(*this, cancel);
}

query_row query::single_row(const cancel_function_ptr& cancel) const {
    const query_iterator first = run(cancel);
    if (first == end()) {
        throw no_results_error(sql());
    }
    // The row shares ownership of the cursor, so the statement stays in use until the returned row
    // is gone.
    return *first;
}

std::vector<long> query::ids() const {
    return {id_iterator(begin()), id_iterator()};
}

std::optional<long> query::first_id() const {
    const query_iterator first = run();
    if (first == end() || (*first)[0].is_empty()) {
        return std::nullopt;
    }
    return (*first)[0].get_long();
}

void query::read_ids(std::vector<int>& ids) const {
    connection_.lock_for_sql().read_ids(*this, ids);
}

void query::execute_for_each_id(const std::vector<int>& ids) const {
    connection_.lock_for_sql().execute_for_each_id(*this, ids);
}

query select_from(const table& table, std::string_view rest) {
    // `rest` follows the name with nothing between them, so it has to bring its own space: " WHERE
    // id = 1" works, "WHERE id = 1" would run into the name.
    query select(table.connection(), lmg_util::concat("SELECT * FROM ", table.name(), rest));
    select.set_result_table(table);
    select.large_cache = true;
    return select;
}

query select_value(const database_connection& connection, std::string sql, column_type type) {
    query select(connection, std::move(sql));
    select.add_ignored_result_column(type);
    return select;
}

}  // namespace dbl
