/*
 * Ties a database transaction to what the connection keeps in memory: change marks, cached objects
 * and volume roots. Both ends first write the change id and stamps into the open transaction, then
 * commit, and only then clear the marks, so a failed commit can be repeated. The destructor takes
 * the memory state back when the transaction is still open. An undoable commit hands its log, ids
 * and root journal to an undoer, which replays them and stamps the result in a transaction of its
 * own.
 */
#include "catalog/store/transaction.h"

#include <functional>

#include "catalog/store/internal_connection.h"

namespace kest {

/// Wraps the undo log of a committed transaction, so that a replay is a change like any other.
class transaction::undoer final : public qrx::undo_implementer {
public:
    undoer(qrx::undo_object log, connection_handle handle, recorded_changes changes,
           volume_roots::journal roots)
        : log_(std::move(log)),
          handle_(std::move(handle)),
          changes_(std::move(changes)),
          roots_(std::move(roots)) {}

    void undo() override { replay(&undo_implementer::undo); }
    void redo() override { replay(&undo_implementer::redo); }
    bool is_valid() const override { return is_undoable(); }
    bool is_undoable() const { return log_->is_valid(); }

private:
    void replay(void (undo_implementer::*direction)()) {
        // The log is replayed first, so that nothing in memory has changed if it throws.
        internal_connection& catalog = lock_connection(handle_);
        std::invoke(direction, *log_);
        // revert returns the opposite journal, which the next replay in the other direction needs.
        roots_ = catalog.roots.revert(roots_);
        mark_changed(catalog);
        catalog.drop_unsettled_objects();

        // The replay itself brings no new stamp for the restored rows. This transaction has no row
        // changes of its own and exists to take a change id and stamp them.
        transaction stamping(handle_);
        stamping.begin();
        mark_changed(catalog);  // the begin forgets the marks when another process has written
        stamping.end();
    }

    void mark_changed(internal_connection& catalog) const {
        catalog.media_changes.mark_changed(changes_.media_ids);
        catalog.tag_changes.mark_changed(changes_.tag_ids);
    }

    qrx::undo_object log_;
    connection_handle handle_;
    recorded_changes changes_;
    volume_roots::journal roots_;
};

transaction::transaction(connection_handle handle)
    : handle_(std::move(handle)), database_transaction_(get_database(handle_)) {}

transaction::~transaction() {
    // False after a successful end and when begin was never called: there is nothing to take back.
    if (!database_transaction_.owns_transaction()) {
        return;
    }
    try {
        internal_connection& catalog = lock_connection(handle_);
        catalog.drop_unsettled_objects();
        catalog.roots.revert(catalog.roots.take_journal());
    } catch (...) {
        // Out of memory. The rollback of the rows still follows.
    }
}

void transaction::begin(dbl::undo_mode undo, dbl::lock_mode lock) {
    internal_connection& catalog = lock_connection(handle_);
    // Comes first, so that a begin that throws leaves the change id and the journal alone. With
    // the default immediate lock, no other process can then commit between the check below and our
    // own commit.
    database_transaction_.begin(dbl::save_policy_t::by_key, undo, lock);
    change_id_.reset();
    catalog.roots.take_journal();  // what was set before is not ours to take back
    catalog.watcher.check_for_external_change(handle_);
}

void transaction::end() {
    const recorded_changes changes = record_changes();
    // When this throws, settle is skipped: the marks and change_id_ survive for another try.
    database_transaction_.end();
    settle(changes);
}

qrx::undo_object transaction::end_with_undo() {
    recorded_changes changes = record_changes();
    qrx::undo_object log = database_transaction_.end_with_undo();
    settle(changes);
    return qrx::undo_object(std::make_shared<undoer>(std::move(log), handle_, std::move(changes),
                                                     lock_connection(handle_).roots.take_journal()));
}

transaction::recorded_changes transaction::record_changes() {
    internal_connection& catalog = lock_connection(handle_);
    recorded_changes changes{0, catalog.media_changes.changed_ids(), catalog.tag_changes.changed_ids()};
    // What was read inside the transaction does not carry the coming stamp.
    catalog.media_changes.drop_all_changed();
    catalog.tag_changes.drop_all_changed();
    // An id is present when an earlier end failed to commit. If that one took 12, the retry stamps
    // with 12 again, including items marked since, and takes no 13.
    if (change_id_) {
        change_watcher::stamp(handle_, changes.media_ids, changes.tag_ids, *change_id_);
    } else {
        change_id_ = catalog.watcher.record_change(handle_, changes.media_ids, changes.tag_ids);
    }
    changes.change_id = *change_id_;
    return changes;
}

void transaction::settle(const recorded_changes& committed) {
    internal_connection& catalog = lock_connection(handle_);
    change_id_.reset();
    catalog.watcher.confirm(committed.change_id);
    catalog.media_changes.clear_changed();
    catalog.tag_changes.clear_changed();
}

}  // namespace kest
