#pragma once

#include "database/database_implementer.h"

// The statements on single rows. Cells come one per column, in column order; any other count is a
// std::logic_error. Every value travels as a parameter.

namespace dbl {

enum class id_source { draw_new, keep };

/// Writes the automatic ids that it draws into `cells`.
query make_insert_query(const table& table, cell_list& cells, id_source ids);

query make_select_by_key_query(const table& table, const cell_list& cells);

/// What the row with the key of these cells holds now. Throws dbl::no_results_error when it is gone.
cell_list read_current_row(const table& table, const cell_list& cells);

/// Sets the columns whose cells differ; the query has no text when none does.
query make_plain_update_query(const table& table, const cell_list& new_cells, const cell_list& old_cells,
                              save_policy_t policy);

/// The same, for an update that is to be undone: under `by_key` the row is read first, and the old cells of
/// the changed columns are replaced by what it holds.
query make_update_query(const table& table, const cell_list& new_cells, cell_list& old_cells,
                        save_policy_t policy);

/// Under `by_key` the row is read first, and `cells` is replaced by what it holds.
query make_delete_query(const table& table, cell_list& cells, save_policy_t policy);

/// The rows that point at the value given as the query's one positional parameter.
query query_referencing_rows(const database_connection& connection, const foreign_reference& reference);

}  // namespace dbl
