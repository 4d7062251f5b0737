#pragma once

#include "catalog/store/internal_connection.h"
#include "database/transaction.h"

namespace kest {

/// One look at the catalog, begun at once: all that is read in its scope, also through the caches, is of the
/// same commit. It takes no change id. Other processes cannot commit while it lives, so keep it short.
class read_transaction {
public:
    explicit read_transaction(const connection_handle& handle) : reading_(get_database(handle)) {
        reading_.begin(dbl::save_policy_t::by_key, dbl::undo_mode::none, dbl::lock_mode::deferred);
        lock_connection(handle).watcher.check_for_external_change(handle);
    }

private:
    dbl::transaction reading_;
};

}  // namespace kest
