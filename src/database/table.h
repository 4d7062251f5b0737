/*
 * Pairs a connection with the description of a table, so that code which is given a table has both
 * what to query and where.
 */
#pragma once

#include <string>
#include <utility>

#include "database/database_connection.h"
#include "database/table_description.h"

namespace dbl {

/// A table description bound to a connection. Copying allocates nothing.
class table {
public:
    table() = default;
    // Only stores the two: nothing is sent to the database, and whether the table exists there is
    // not checked.
    table(database_connection connection, table_description description)
        : connection_(std::move(connection)), description_(std::move(description)) {}

    const database_connection& connection() const noexcept { return connection_; }
    const table_description& description() const noexcept { return description_; }
    const std::string& name() const { return description_.name(); }
    const column_list& columns() const { return description_.columns(); }

private:
    database_connection connection_;
    table_description description_;
};

}  // namespace dbl
