/*
 * Builds a table description and looks its columns up by name. `column_index` does every search,
 * and the methods that add a column or an index use it to check names before they write, so a
 * refused call changes nothing. Names must match exactly, case included.
 */
#include "database/table_description.h"

#include <stdexcept>

namespace dbl {

table_description::table_description(std::string_view name, id_column id)
    : body_(body{std::string(name), id == id_column::automatic, {}, {}, {}}) {
    // The id goes in through the ordinary `add_column`, so it has position 0, `column_names`
    // starts as "id", and a later column called "id" is refused.
    if (has_auto_id()) {
        add_column({id_column_name, column_type::of<auto_id>(), constraint_t::unique, key_role::primary});
    }
}

const column_description& table_description::column(std::string_view name) const {
    const std::size_t position = column_index(name);
    if (position == no_such_column) {
        throw std::logic_error("The column requested does not exist in this table description.");
    }
    return columns()[position];
}

std::size_t table_description::column_index(std::string_view name) const {
    // With a dozen columns at most, a scan is faster than a map.
    const column_list& all = columns();
    for (std::size_t position = 0; position < all.size(); ++position) {
        if (all[position].name() == name) {
            return position;
        }
    }
    return no_such_column;
}

void table_description::add_column(column_description column) {
    if (column_index(column.name()) != no_such_column) {
        throw std::logic_error(
            "There was an error while trying to generate the column index map.  An unexpected column was "
            "encountered.");
    }
    body& changed = body_.write();
    // The name is appended while `column` still has it, as the next line moves it away. After
    // "id", a column "name" makes the list "id, name".
    changed.column_names.append(columns().empty() ? "" : ", ").append(column.name());
    changed.columns.write().push_back(std::move(column));
}

void table_description::add_index(const std::string& name, std::vector<std::string> column_names) {
    for (const std::string& column_name : column_names) {
        if (column_index(column_name) == no_such_column) {
            throw std::logic_error("Cannot add " + column_name +
                                   " to a clustered index because no such column exists on table " +
                                   body_->name);
        }
    }
    // An empty list also leaves an index already stored under this name as it is.
    if (!column_names.empty()) {
        body_.write().indexes[name] = std::move(column_names);
    }
}

}  // namespace dbl
