#pragma once

#include "database/database_connection.h"
#include "database/undo_object.h"

namespace dbl {

/// The scope of a transaction: what it has begun and not ended is rolled back when it is destroyed.
/// A transaction that somebody else began is left alone.
class transaction {
public:
    explicit transaction(database_connection connection) : connection_(std::move(connection)) {}
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;
    ~transaction();

    /// Throws std::logic_error while a transaction is open on the connection.
    void begin(save_policy_t policy, undo_mode undo, lock_mode lock);

    /// Whether the connection is open and in a transaction.
    bool is_open() const noexcept;

    /// Whether that transaction is the one that this object began.
    bool owns_transaction() const noexcept;

    void end();

    /// Commits and hands over the undo log. Without a log the commit stands, and std::logic_error is thrown.
    qrx::undo_object end_with_undo();

    /// Succeeds also when the engine has rolled back by itself, after a full disk or an interrupted write.
    void rollback();

private:
    database_connection connection_;
    long long number_begun_ = 0;
};

}  // namespace dbl
