#pragma once

#include "database/database_connection.h"

namespace dbl {

/// While it lives, the statements that run on the connection consult the callback.
/// It may outlive the database.
class cancel_callback_scope {
public:
    cancel_callback_scope(database_connection connection, cancel_function callback);
    cancel_callback_scope(const cancel_callback_scope&) = delete;
    cancel_callback_scope& operator=(const cancel_callback_scope&) = delete;
    ~cancel_callback_scope();

private:
    database_connection connection_;
    long long ticket_;
};

}  // namespace dbl
