/*
 * Runs the single-row statements, checks that each one hit exactly one row, and then logs the
 * change for undo. Logging comes after the check, so a write that fails leaves no undo row. The
 * cells are taken by value where the statement builders may alter them, with drawn ids or with
 * what the row really held, and those altered cells are what gets logged.
 */
#include "database/row_writes.h"

#include "database/errors.h"
#include "database/transaction_undoer.h"
#include "support/timer.h"

namespace dbl {
namespace {

bool changes_one_row(const query& statement) {
    statement.execute();
    // Zero means that the conditions matched no row; the callers turn that into their own errors.
    return statement.connection().lock().changes() == 1;
}

void log(transaction_undoer* undoer, const table& table, const cell_list& cells, std::string_view kind) {
    if (undoer != nullptr) {
        add_undo_row(*undoer, undoer->undo_table(table.name()), cells, kind);
    }
}

}  // namespace

cell_list insert(const table& table, cell_list cells, transaction_undoer* undoer, id_source ids) {
    const nub::timer timer("dbl::insert into ", table.name());
    if (!changes_one_row(make_insert_query(table, cells, ids))) {
        throw internal_database_error(
            "The record was not inserted into the database, but no error was received from the database.");
    }
    log(undoer, table, cells, change_kind::insert);
    return cells;
}

void update(const table& table, const cell_list& new_cells, cell_list old_cells, save_policy_t policy,
            transaction_undoer* undoer) {
    const nub::timer timer("dbl::update ", table.name());
    // Only an undo log needs the cells that are really overwritten, so without one the extra read
    // is spared.
    const query statement = undoer != nullptr ? make_update_query(table, new_cells, old_cells, policy)
                                              : make_plain_update_query(table, new_cells, old_cells, policy);
    const bool has_changes = !statement.sql().empty();
    if (has_changes && changes_one_row(statement)) {
        // An update leaves two undo rows of the same kind, first the new cells and then the old.
        // Their order is all that distinguishes the two calls, so keep it.
        log(undoer, table, new_cells, change_kind::update);
        log(undoer, table, old_cells, change_kind::update);
        return;
    }
    if (policy == save_policy_t::by_key) {
        // Reached also when no cell differs: under `by_key`, saving an unchanged record still
        // throws no_results_error if its row is gone, and otherwise returns quietly.
        read_current_row(table, old_cells);  // reports a row that is gone
    }
    if (has_changes) {
        throw record_changed_error(
            "The record has changed or been deleted from the database since it was created, and could not be "
            "saved.");
    }
}

void delete_row(const table& table, cell_list cells, save_policy_t policy, transaction_undoer* undoer) {
    const nub::timer timer("dbl::delete ", table.name());
    // Repeats the look that record::remove takes, for callers that come here directly. In a
    // cascade the referring rows are gone by now.
    for (const referrers& others : find_referrers(table, cells)) {
        if (others.rows.has_rows()) {
            throw std::runtime_error("Foreign key still exists for the entry being deleted.");
        }
    }
    if (!changes_one_row(make_delete_query(table, cells, policy))) {
        throw record_changed_error(
            "The record has changed or has already been removed from the database since it was created, and "
            "could not be removed.");
    }
    log(undoer, table, cells, change_kind::remove);
}

std::vector<referrers> find_referrers(const table& table, const cell_list& cells) {
    const database_connection& connection = table.connection();
    std::vector<referrers> found;
    for (const foreign_reference& reference : connection.lock().foreign_references(table.name())) {
        const std::size_t position = table.description().column_index(reference.key.column().name());
        // An empty cell is skipped because "= ?" matches nothing when given a null.
        if (position < cells.size() && !cells[position].is_empty()) {
            // The query is only prepared here. Its answer dates from when the caller runs it, so a
            // cascade can run it again after each deletion.
            query rows = query_referencing_rows(connection, reference);
            rows.set_parameters({cells[position]});
            found.push_back({connection.get_table(reference.table_name), std::move(rows)});
        }
    }
    return found;
}

}  // namespace dbl
