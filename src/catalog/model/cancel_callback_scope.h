#pragma once

#include "catalog/store/connection_handle.h"
#include "database/cancel_callback_scope.h"

namespace kest {

/// While it lives, the statements that run on the catalog consult the callback.
class cancel_callback_scope : public dbl::cancel_callback_scope {
public:
    cancel_callback_scope(const connection_handle& handle, dbl::cancel_function callback)
        : dbl::cancel_callback_scope(get_database(handle), std::move(callback)) {}
};

}  // namespace kest
