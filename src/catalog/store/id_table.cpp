/*
 * Keeps a list of ids in a uniquely named temporary table and edits it through SQL. Every
 * constructor creates the table first and only then writes rows; reading goes through a query_t on
 * the same handle.
 */
#include "catalog/store/id_table.h"

#include <algorithm>

namespace kest {

id_table::id_table(connection_handle handle) : handle_(std::move(handle)) {
    create();
}

// The delegated constructor has finished by now, so if the insert throws, the destructor runs and
// releases the table.
id_table::id_table(connection_handle handle, const std::vector<long>& ids) : id_table(std::move(handle)) {
    insert_ids(ids);
}

id_table::id_table(connection_handle handle, const query_t& selection) : id_table(std::move(handle)) {
    // The selection becomes the tail of the INSERT, so its positional and named parameters must
    // both be carried over before execution. The ids themselves never pass through this program.
    dbl::query insert(get_database(handle_), "INSERT INTO " + get_name() + "\n" + selection.sql());
    insert.set_parameters(selection.positional_parameters());
    for (const auto& [name, value] : selection.named_parameters()) {
        insert.bind(name, value);
    }
    insert.execute();
}

void id_table::create() {
    const dbl::database_connection database = get_database(handle_);
    dbl::table_description description(database.unique_temporary_table_name("_dbl_temp"),
                                       dbl::id_column::none);
    description.add_column(
        {"id", dbl::column_type::of<long>(), dbl::constraint_t::not_null, dbl::key_role::primary});
    scope_ = std::make_shared<dbl::temporary_table_scope>(database, description);
}

query_t id_table::make_query() const {
    return {"SELECT id FROM " + get_name(), handle_};
}

void id_table::insert_ids(const std::vector<long>& ids) {
    execute_for_each("INSERT INTO " + get_name() + " (id) VALUES (?)", ids);
}

void id_table::remove_ids(const std::vector<long>& ids) {
    execute_for_each("DELETE FROM " + get_name() + " WHERE id = ?", ids);
}

// Runs the statement for the ids in ascending order: {7, 3, 5} is passed on as 3, 5, 7. Sorting
// does not remove duplicates.
void id_table::execute_for_each(std::string sql, const std::vector<long>& ids) {
    std::vector<int> ascending(ids.size());
    std::transform(ids.begin(), ids.end(), ascending.begin(),
                   [](long id) { return dbl::entry_data(id).get_int(); });
    std::sort(ascending.begin(), ascending.end());
    query_t(std::move(sql), handle_).execute_for_each_id(ascending);
}

}  // namespace kest
