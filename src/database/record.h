#pragma once

#include <string_view>
#include <vector>

#include "database/query.h"

namespace dbl {

/// What removing a row does about rows that point at it.
enum class on_reference { cascade = 0, refuse = 1 };

/// One row of a table in memory: a snapshot that remembers how it was last stored, so that saving writes only
/// what was changed. Copying allocates nothing. An unknown column name is a std::logic_error.
class record {
public:
    record() = default;

    /// A new row with every cell empty.
    explicit record(dbl::table table);
    record(dbl::table table, cell_list cells, bool stored);

    // A stored row, from a result with the table's columns.
    record(dbl::table table, const query_row& row);
    record(dbl::table table, const query_iterator& row);

    /// Makes this the record of these cells, one for each column.
    void init(dbl::table table, cell_list cells, bool stored);

    entry_data get(std::string_view column) const { return (*cells_)[position_of(column)]; }
    entry_data& operator[](std::string_view column);

    /// Sets the cell so that the next save stores it even if the snapshot holds that value already: the row
    /// may have moved on since, through a rollback or another record.
    void overwrite(std::string_view column, entry_data value);

    /// Inserts a new row, drawing its id, or updates a stored one. Needs an open transaction.
    /// A failure leaves the record as it was.
    void save(undo_mode undo = undo_mode::logged);

    /// Deletes the row; the record keeps its cells. Needs an open transaction.
    /// A refusal is a dbl::record_has_foreign_references_error; a cascade refuses rows that form a cycle.
    void remove(on_reference references, undo_mode undo = undo_mode::logged);

private:
    std::size_t position_of(std::string_view column) const;

    dbl::table table_;
    cow_ptr<cell_list> cells_;
    cow_ptr<cell_list> stored_cells_;
    bool stored_ = false;
};

/// The row with that automatic id. Throws dbl::no_results_error when there is none.
record load_record(const table& table, long id);

/// Every row that the query yields from the table. The statement has ended when this returns, so the rows may
/// be written.
std::vector<record> load_records(const table& table, const query& rows);

}  // namespace dbl
