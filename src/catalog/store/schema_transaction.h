#pragma once

#include "database/transaction.h"

namespace kest {

/// A transaction for work on the schema, begun at once. It takes no change id.
class schema_transaction : public dbl::transaction {
public:
    explicit schema_transaction(const dbl::database_connection& database) : transaction(database) {
        begin(dbl::save_policy_t::if_unchanged, dbl::undo_mode::none, dbl::lock_mode::immediate);
    }
};

}  // namespace kest
