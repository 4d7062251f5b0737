/*
 * Passes each step of a transaction to the engine behind the connection's lock and keeps the
 * engine's number for the one begun here, by which the destructor tells its own open transaction
 * from a stranger's.
 */
#include "database/transaction.h"

#include "database/database_implementer.h"
#include "support/timer.h"

namespace dbl {

transaction::~transaction() {
    try {
        if (owns_transaction()) {
            rollback();
        }
    } catch (...) {
        // Nothing was committed, and closing the database rolls back at the latest.
    }
}

void transaction::begin(save_policy_t policy, undo_mode undo, lock_mode lock) {
    connection_.lock().begin_transaction(policy, undo, lock);
    // Read only after the begin has succeeded: one that throws leaves the earlier number as it
    // was.
    number_begun_ = connection_.lock().transaction_number();
}

bool transaction::is_open() const noexcept {
    return connection_.is_open() && connection_.lock().in_transaction();
}

bool transaction::owns_transaction() const noexcept {
    return is_open() && connection_.lock().transaction_number() == number_begun_;
}

void transaction::end() {
    const nub::timer timer("dbl::transaction::end()");
    connection_.lock().end_transaction_without_undo();
}

qrx::undo_object transaction::end_with_undo() {
    return connection_.lock().end_transaction();
}

void transaction::rollback() {
    connection_.lock().rollback_transaction();
}

}  // namespace dbl
