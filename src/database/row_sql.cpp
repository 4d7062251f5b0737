/*
 * Generates the INSERT, SELECT, UPDATE and DELETE statements for single rows from a table's
 * columns and a list of cells. Nulls are written into the text and other values become "?" marks,
 * so each builder must collect its values in the order of its marks. Rows are found by their key
 * columns, and the save policy decides whether other old values must match too. Where the policy
 * goes by key alone, the builders used for undo and deletion also read the row, so that the
 * caller's cells show what is really being replaced.
 */
#include "database/row_sql.h"

#include <stdexcept>

#include "support/text/concat.h"

namespace dbl {
namespace {

using lmg_util::append;
using lmg_util::concat;

/// A list of "column = ?" terms with their values.
class term_list {
public:
    // The two lists need different null forms: SET takes "= NULL", but in a condition "= NULL" is
    // never true, so a null there has to be tested with IS NULL.
    static term_list assignments() { return {", ", " = NULL"}; }
    static term_list conditions() { return {" AND ", " IS NULL"}; }

    // A null adds text but no value, which keeps marks and values in step. Assigning 4 to `a` and
    // null to `b` gives "a = ?, b = NULL" with the single value 4.
    void add(const column_description& column, const entry_data& value) {
        append(sql, sql.empty() ? "" : separator_, column.name(), value.is_empty() ? null_form_ : " = ?");
        if (!value.is_empty()) {
            values.push_back(value);
        }
    }

    std::string sql;
    cell_list values;

private:
    term_list(std::string_view separator, std::string_view null_form)
        : separator_(separator), null_form_(null_form) {}

    std::string_view separator_;
    std::string_view null_form_;
};

query make_query(const table& table, std::string sql, cell_list values) {
    query statement(table.connection(), std::move(sql));
    statement.set_parameters(std::move(values));
    statement.large_cache = true;
    return statement;
}

void check_cell_count(const table& table, const cell_list& cells, const char* complaint) {
    if (cells.size() != table.columns().size()) {
        throw std::logic_error(complaint);
    }
}

}  // namespace

query make_insert_query(const table& table, cell_list& cells, id_source ids) {
    check_cell_count(table, cells,
                     "The insert statement couldn't be generated because the column data was invalid.");
    const column_list& columns = table.columns();
    std::string items;
    cell_list values;
    values.reserve(cells.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // An automatic id with a foreign key names a row elsewhere and must keep its value; only
        // the row's own id is drawn.
        if (ids == id_source::draw_new && !columns[i].has_foreign_key() && columns[i].type().is<auto_id>()) {
            cells[i] = table.connection().lock().next_auto_id();
        }
        const std::string_view item = cells[i].is_empty() ? ", NULL " : ", ? ";
        // Drops the leading comma and space of the first item. The cells 7, null and 9 become "? ,
        // NULL , ? " with the values 7 and 9.
        items += item.substr(i == 0 ? 2 : 0);
        if (!cells[i].is_empty()) {
            values.push_back(cells[i]);
        }
    }
    return make_query(table,
                      concat("INSERT INTO ", table.name(), "\n\t(", table.description().column_names(),
                             ")\n\tVALUES (", items, ")\n"),
                      std::move(values));
}

query make_select_by_key_query(const table& table, const cell_list& cells) {
    const column_list& columns = table.columns();
    auto where = term_list::conditions();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].is_key()) {
            where.add(columns[i], cells.at(i));
        }
    }
    query select = select_from(table, "\nWHERE " + where.sql);
    select.set_parameters(std::move(where.values));
    return select;
}

cell_list read_current_row(const table& table, const cell_list& cells) {
    // The cells belong to the cursor, which lives until the end of this statement; returning by
    // value copies them in time.
    return make_select_by_key_query(table, cells).single_row().values();
}

query make_plain_update_query(const table& table, const cell_list& new_cells, const cell_list& old_cells,
                              save_policy_t policy) {
    const char* complaint = "The update statement couldn't be generated because the column data was invalid.";
    check_cell_count(table, new_cells, complaint);
    check_cell_count(table, old_cells, complaint);
    check_save_policy(policy);

    const column_list& columns = table.columns();
    auto set = term_list::assignments();
    auto where = term_list::conditions();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const bool changed = new_cells[i] != old_cells[i];
        if (changed) {
            set.add(columns[i], new_cells[i]);
        }
        // The old key goes into the condition, so the row is found even when the key itself
        // changes. Under `if_unchanged`, raising `n` from 5 to 6 in row 3 gives "SET n = ?" and
        // "WHERE id = ? AND n = ?" with the values 6, 3 and 5; a row whose `n` has moved on is not
        // matched.
        if (columns[i].is_key() || (changed && policy == save_policy_t::if_unchanged)) {
            where.add(columns[i], old_cells[i]);
        }
    }
    // A query without text is the sign for `update` that there is nothing to write.
    if (set.sql.empty()) {
        return query(table.connection());
    }
    // The marks of SET stand before those of WHERE, so their values must come first.
    set.values.insert(set.values.end(), where.values.begin(), where.values.end());
    return make_query(table, concat("UPDATE ", table.name(), "\nSET ", set.sql, "\nWHERE ", where.sql),
                      std::move(set.values));
}

query make_update_query(const table& table, const cell_list& new_cells, cell_list& old_cells,
                        save_policy_t policy) {
    query statement = make_plain_update_query(table, new_cells, old_cells, policy);
    if (policy == save_policy_t::by_key) {
        const cell_list current = read_current_row(table, old_cells);
        for (std::size_t i = 0; i < current.size(); ++i) {
            // With a snapshot of 5, a new value of 6 and a row that now holds 7, the old cell
            // becomes 7, the value an undo has to bring back. Unchanged columns keep their
            // snapshot, as the statement does not touch them.
            if (new_cells[i] != old_cells[i]) {
                old_cells[i] = current[i];
            }
        }
    }
    return statement;
}

query make_delete_query(const table& table, cell_list& cells, save_policy_t policy) {
    check_cell_count(table, cells,
                     "The delete statement couldn't be generated because the data was invalid.");
    check_save_policy(policy);
    if (policy == save_policy_t::by_key) {
        // The caller gets the whole current row, since after the deletion it could no longer be
        // read for the undo log.
        cells = read_current_row(table, cells);
    }
    const column_list& columns = table.columns();
    auto where = term_list::conditions();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A stamp that has moved on does not keep the row from being deleted, unless the stamp is
        // part of the key.
        if (columns[i].is_key() || (policy == save_policy_t::if_unchanged && !columns[i].is_stamp())) {
            where.add(columns[i], cells[i]);
        }
    }
    return make_query(table, concat("DELETE FROM ", table.name(), "\nWHERE ", where.sql),
                      std::move(where.values));
}

// The "?" has no value yet; find_referrers sets it before the query is run.
query query_referencing_rows(const database_connection& connection, const foreign_reference& reference) {
    return select_from(connection.get_table(reference.table_name),
                       concat(" WHERE ", reference.column_name, " = ?"));
}

}  // namespace dbl
