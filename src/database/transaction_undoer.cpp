/*
 * Keeps the undo log of a transaction in temporary tables, one for each logged table, and replays
 * it in either direction. Logging asks for an undo table, made on first use, and adds rows whose
 * ids run on across the tables through one shared counter. A replay opens its own transaction,
 * walks the ids from one end to the other, finds each row by searching the tables, and applies it
 * or its opposite. A throw on the way leaves the replay uncommitted, for the transaction's
 * destructor to roll back.
 */
#include "database/transaction_undoer.h"

#include <stdexcept>

#include "database/row_writes.h"
#include "database/transaction.h"

namespace dbl {
namespace {

/// The undo id and the kind stand before the cells of the logged row.
constexpr std::size_t leading_columns = 2;

table_description describe_undo_table(const table& logged) {
    database_implementer& database = logged.connection().lock();
    table_description description(database.unique_temporary_table_name("_dbl_temp_undo"), id_column::none);
    description.add_column(
        {"_dbl_undo_id", column_type::of<long>(), constraint_t::unique, key_role::primary});
    description.add_column({"_dbl_undo_type", column_type::of<std::string>(32), constraint_t::not_null});
    for (const column_description& column : logged.columns()) {
        const bool is_id = column.type().is<auto_id>();
        description.add_column({column.name(), is_id ? database.id_column_type() : column.type()});
    }
    return description;
}

void replay_insert(const table& table, const cell_list& cells) {
    // Keeps the logged id, so that other log rows which name this row by its id still find it.
    insert(table, cells, nullptr, id_source::keep);
}

void replay_delete(const table& table, const cell_list& cells) {
    delete_row(table, cells, save_policy_t::if_unchanged, nullptr);
}

void replay_update(const table& table, const cell_list& from, const cell_list& to) {
    update(table, to, from, save_policy_t::if_unchanged, nullptr);
}

}  // namespace

const table& transaction_undoer::undo_table(const std::string& logged_table) {
    auto found = undo_tables_.find(logged_table);
    if (found == undo_tables_.end()) {
        const table_description description = describe_undo_table(connection_.get_table(logged_table));
        found = undo_tables_.try_emplace(logged_table, connection_, description).first;
    }
    return found->second.table();
}

void transaction_undoer::add_undo_row(const table& undo_table, const cell_list& cells,
                                      std::string_view kind) {
    // The row takes the next id, but the counter moves only once the insert is confirmed, so a
    // failed one leaves no gap in the numbering.
    cell_list row{last_id_ + 1, kind};
    row.insert(row.end(), cells.begin(), cells.end());
    make_insert_query(undo_table, row, id_source::keep).execute();
    if (connection_.lock().changes() != 1) {
        throw std::runtime_error("Couldn't add a row to the undo table.");
    }
    ++last_id_;
}

transaction_undoer::logged_row transaction_undoer::read_row(int undo_id) const {
    for (const auto& [logged_table, scope] : undo_tables_) {
        // An id doesn't tell its table, so the tables are asked in turn until one has it.
        query select = select_from(scope.table(), " WHERE _dbl_undo_id = ?");
        select.set_parameters({undo_id});
        for (const query_row& row : select) {
            const cell_list& values = row.values();
            if (values.size() <= leading_columns) {
                throw std::runtime_error("Not enough columns in undo table to retrieve undo table.");
            }
            return {connection_.get_table(logged_table), values[1].get_string(),
                    cell_list(values.begin() + leading_columns, values.end())};
        }
    }
    throw std::runtime_error("A row of the undo log is missing.");
}

void transaction_undoer::replay(direction way) {
    transaction replaying(connection_);
    replaying.begin(save_policy_t::if_unchanged, undo_mode::none, lock_mode::immediate);

    const bool forwards = way == direction::forwards;
    const int step = static_cast<int>(way);
    // With three inserts logged, redo visits 1, 2, 3 and undo 3, 2, 1, so that later changes are
    // taken back before the earlier ones they build on.
    for (int id = forwards ? 1 : last_id_; id >= 1 && id <= last_id_; id += step) {
        const logged_row row = read_row(id);
        if (row.kind == change_kind::update) {
            // From either side, the first half of the pair is where the row is going.
            id += step;
            // For an update logged as 4 (new cells) and 5 (old cells), redo reads 4 and then 5,
            // undo 5 and then 4. The row read second holds what the table must still contain.
            replay_update(row.table, read_row(id).cells, row.cells);
        } else if (row.kind == (forwards ? change_kind::insert : change_kind::remove)) {
            replay_insert(row.table, row.cells);
        } else if (row.kind == (forwards ? change_kind::remove : change_kind::insert)) {
            replay_delete(row.table, row.cells);
        } else {
            throw std::logic_error("Unexpected undo type encountered");
        }
    }
    replaying.end();
}

}  // namespace dbl
