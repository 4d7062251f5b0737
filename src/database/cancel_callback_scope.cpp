#include "database/cancel_callback_scope.h"

#include "database/database_implementer.h"

namespace dbl {

cancel_callback_scope::cancel_callback_scope(database_connection connection, cancel_function callback)
    : connection_(std::move(connection)),
      ticket_(connection_.lock().push_cancel_callback(std::move(callback))) {}

cancel_callback_scope::~cancel_callback_scope() {
    if (connection_.is_open()) {
        connection_.lock().remove_cancel_callback(ticket_);
    }
}

}  // namespace dbl
