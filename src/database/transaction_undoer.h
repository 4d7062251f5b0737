#pragma once

#include <map>
#include <string>
#include <string_view>

#include "database/temporary_table_scope.h"
#include "database/undo_object.h"

namespace dbl {

/// The kinds of undo row. An update takes two: its new cells, then its old ones.
namespace change_kind {
inline constexpr std::string_view insert = "insert";
inline constexpr std::string_view update = "update";
inline constexpr std::string_view remove = "delete";
}  // namespace change_kind

/// The undo log of one transaction: a temporary table for each table written, whose rows are numbered from 1
/// across all of them.
///
/// Undo and redo need a connection without an open transaction. They change nothing and throw
/// dbl::record_changed_error when a row is no longer as the log expects.
class transaction_undoer final : public qrx::undo_implementer {
public:
    explicit transaction_undoer(database_connection connection) : connection_(std::move(connection)) {}

    /// The undo table of a registered table, created on first use.
    const table& undo_table(const std::string& logged_table);
    void add_undo_row(const table& undo_table, const cell_list& cells, std::string_view kind);

    void undo() override { replay(direction::backwards); }
    void redo() override { replay(direction::forwards); }
    bool is_valid() const override { return true; }

private:
    enum class direction { backwards = -1, forwards = 1 };

    struct logged_row {
        dbl::table table;
        std::string kind;
        cell_list cells;
    };

    logged_row read_row(int undo_id) const;
    void replay(direction way);

    database_connection connection_;
    std::map<std::string, temporary_table_scope> undo_tables_;  // by the name of the logged table
    int last_id_ = 0;
};

/// Logs a change of one of the kinds in `change_kind`.
inline void add_undo_row(transaction_undoer& undoer, const table& undo_table, const cell_list& cells,
                         std::string_view kind) {
    undoer.add_undo_row(undo_table, cells, kind);
}

}  // namespace dbl
