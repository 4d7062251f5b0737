/*
 * Turns a shared handle into the open catalog behind it; the other two functions inherit its check
 * and its exception.
 */
#include "catalog/store/connection_handle.h"

#include "catalog/store/errors.h"
#include "catalog/store/internal_connection.h"
#include "database/database_implementer.h"

namespace kest {

internal_connection& lock_connection(const connection_handle& handle) {
    // An empty handle and one whose pointer was nulled both count as closed.
    if (!handle || *handle == nullptr) {
        throw connection_error();
    }
    return **handle;
}

dbl::database_connection get_database(const connection_handle& handle) {
    return lock_connection(handle).get_database();
}

bool in_transaction(const connection_handle& handle) {
    return get_database(handle).lock().in_transaction();
}

}  // namespace kest
