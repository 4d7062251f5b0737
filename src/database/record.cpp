/*
 * Keeps one row in memory as two lists of cells, the current ones and those last stored, and turns
 * their difference into writes. Saving and removing first ask the connection for the terms of the
 * open transaction, then go through the single-row functions, which also log for undo. Removal
 * looks up the rows that point at this one and either refuses or deletes them first, depth first.
 */
#include "database/record.h"

#include <optional>
#include <stdexcept>

#include "database/errors.h"
#include "database/row_writes.h"

namespace dbl {
namespace {

/// The terms under which the open transaction writes.
struct write_terms {
    save_policy_t policy;
    transaction_undoer* undoer;
};

write_terms terms_of(const table& table, undo_mode undo) {
    const database_implementer& database = table.connection().lock();
    if (!database.in_transaction()) {
        throw std::logic_error("Can't save a record when not in a transaction");
    }
    // A null undoer is how the write functions are told not to log.
    return {database.save_policy(), undo == undo_mode::logged ? database.undoer() : nullptr};
}

/// A row that is to go, with the one that it points at and that waits for it.
struct doomed_row {
    const dbl::table& table;
    const cell_list& cells;
    const doomed_row* waiting;
};

std::optional<cell_list> first_row(const query& rows) {
    const query_iterator first = rows.run();
    // The cells are copied out and the cursor ends with this function, so the statement is no
    // longer being read when the caller deletes the row.
    return first != rows.end() ? std::optional(first->values()) : std::nullopt;
}

void cascade(const doomed_row& row, const write_terms& terms) {
    // Walks back along the rows that wait for this one. If A points at B and B at A, removing A
    // leads to B and then to A again, which is found waiting here; without the check the recursion
    // would not end.
    for (const doomed_row* waiting = row.waiting; waiting != nullptr; waiting = waiting->waiting) {
        if (waiting->table.name() == row.table.name() && waiting->cells == row.cells) {
            throw record_has_foreign_references_error();
        }
    }
    for (const referrers& others : find_referrers(row.table, row.cells)) {
        // Asked anew each time, as one of them may take others along.
        while (const std::optional<cell_list> other = first_row(others.rows)) {
            // Each pass deletes the row found or throws, so the query runs dry and the loop ends.
            cascade({others.table, *other, &row}, terms);
        }
    }
    // Comes last because delete_row throws while another row still points at this one.
    delete_row(row.table, row.cells, terms.policy, terms.undoer);
}

}  // namespace

record::record(dbl::table table) : table_(std::move(table)), cells_(cell_list(table_.columns().size())) {}

record::record(dbl::table table, cell_list cells, bool stored) {
    init(std::move(table), std::move(cells), stored);
}

record::record(dbl::table table, const query_row& row) : record(std::move(table), row.values(), true) {}

record::record(dbl::table table, const query_iterator& row) : record(std::move(table), *row) {}

void record::init(dbl::table table, cell_list cells, bool stored) {
    // Checked before any member is assigned, so a wrong count leaves the record as it was.
    if (cells.size() != table.columns().size()) {
        throw std::logic_error(
            "Could not create the record because the default data did not have the right number of entries.");
    }
    cells_ = cow_ptr(std::move(cells));
    stored_cells_ = stored ? cells_ : cow_ptr<cell_list>();
    table_ = std::move(table);
    stored_ = stored;
}

std::size_t record::position_of(std::string_view column) const {
    const std::size_t position = table_.description().column_index(column);
    if (position == table_description::no_such_column) {
        throw std::logic_error("The column requested is not valid for this record.");
    }
    return position;
}

entry_data& record::operator[](std::string_view column) {
    const std::size_t position = position_of(column);
    return cells_.write()[position];
}

void record::overwrite(std::string_view column, entry_data value) {
    const std::size_t position = position_of(column);
    // Saving compares the two lists, so an equal value would be skipped. If the snapshot and
    // `value` are 5 but the row now holds 7, the stored cell becomes 7, and the next save sees 5
    // against 7 and writes.
    if (stored_ && (*stored_cells_)[position] == value) {
        const cell_list current = read_current_row(table_, *stored_cells_);
        stored_cells_.write()[position] = current[position];
    }
    cells_.write()[position] = std::move(value);
}

void record::save(undo_mode undo) {
    const auto [policy, undoer] = terms_of(table_, undo);
    if (stored_) {
        update(table_, *cells_, *stored_cells_, policy, undoer);
    } else {
        // Works on a copy of the cells. The drawn ids reach the record only once the insert has
        // succeeded.
        cell_list inserted = insert(table_, *cells_, undoer, id_source::draw_new);
        cells_.write() = std::move(inserted);
        stored_ = true;
    }
    // From here both lists are the same, so a second save finds nothing to write.
    stored_cells_ = cells_;
}

void record::remove(on_reference references, undo_mode undo) {
    const write_terms terms = terms_of(table_, undo);
    if (references == on_reference::cascade) {
        cascade({table_, *cells_, nullptr}, terms);
        return;
    }
    // Looks before deleting so that the caller gets this specific error; delete_row would report
    // the same state as a plain std::runtime_error.
    for (const referrers& others : find_referrers(table_, *cells_)) {
        if (others.rows.has_rows()) {
            throw record_has_foreign_references_error();
        }
    }
    delete_row(table_, *cells_, terms.policy, terms.undoer);
}

record load_record(const table& table, long id) {
    return {table, select_from(table, " WHERE id = :auto_id LIMIT 1").bind(":auto_id", id).single_row()};
}

std::vector<record> load_records(const table& table, const query& rows) {
    std::vector<record> records;
    for (const query_row& row : rows) {
        // Only the number of cells is checked against the table, so the query has to yield the
        // columns in table order.
        records.emplace_back(table, row);
    }
    return records;
}

}  // namespace dbl
