#pragma once

#include <memory>

#include "database/database_connection.h"

namespace kest {

class internal_connection;

/// A handle to an open catalog. It does not keep the catalog open: once its kest::connection is gone, every
/// operation through every copy throws kest::connection_error. An empty handle is closed.
using connection_handle = std::shared_ptr<internal_connection*>;

internal_connection& lock_connection(const connection_handle& handle);
dbl::database_connection get_database(const connection_handle& handle);
bool in_transaction(const connection_handle& handle);

}  // namespace kest
