#pragma once

#include <vector>

#include "database/row_sql.h"

// Writing single rows. Each write is logged to `undoer` unless that is null.

namespace dbl {

/// Returns the cells with the ids drawn for them.
cell_list insert(const table& table, cell_list cells, transaction_undoer* undoer, id_source ids);

/// Writes the cells that differ. Throws dbl::record_changed_error when the policy finds no such row.
void update(const table& table, const cell_list& new_cells, cell_list old_cells, save_policy_t policy,
            transaction_undoer* undoer);

/// Throws std::runtime_error while other rows point at this one, and dbl::record_changed_error when the
/// policy finds no such row.
void delete_row(const table& table, cell_list cells, save_policy_t policy, transaction_undoer* undoer);

/// The rows of one table that may point at a given row.
struct referrers {
    dbl::table table;
    query rows;
};

/// One entry for each registered column that can point at the row with these cells.
std::vector<referrers> find_referrers(const table& table, const cell_list& cells);

}  // namespace dbl
