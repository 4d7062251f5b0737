#pragma once

#include <optional>
#include <vector>

#include "catalog/store/connection_handle.h"
#include "database/transaction.h"

namespace kest {

/// The scope of a write to the catalog. Its commit takes the next change id, also when nothing was changed,
/// and stamps every media item and tag that was marked changed.
///
/// Destroyed without an end, it rolls back and takes the caches and volume roots back with it. The marks stay
/// for the next commit.
///
///     transaction adding(handle);
///     adding.begin();
///     album.append_ordered_media(ids);
///     adding.end();
class transaction {
public:
    explicit transaction(connection_handle handle);
    ~transaction();

    /// Also notices the commits of other processes, and empties the caches after one.
    /// Throws std::logic_error while a transaction is open, and dbl::database_busy_error on a locked file.
    void begin(dbl::undo_mode undo = dbl::undo_mode::none, dbl::lock_mode lock = dbl::lock_mode::immediate);

    /// After dbl::database_busy_error the transaction is still open, and its end may be tried again.
    void end();

    /// For a transaction begun with undo_mode::logged. Each undo and each redo takes a change id of its own.
    qrx::undo_object end_with_undo();

private:
    class undoer;

    struct recorded_changes {
        long change_id;
        std::vector<long> media_ids;
        std::vector<long> tag_ids;
    };

    recorded_changes record_changes();
    void settle(const recorded_changes& committed);

    connection_handle handle_;
    dbl::transaction database_transaction_;
    std::optional<long> change_id_;  // taken by an end that has not got through yet
};

}  // namespace kest
