#pragma once

#include "database/table.h"

namespace dbl {

/// Creates a temporary table and drops it again. It may outlive the database.
class temporary_table_scope {
public:
    temporary_table_scope(const database_connection& connection, const table_description& description)
        : table_(connection.create_temporary_table(description)) {}
    temporary_table_scope(const temporary_table_scope&) = delete;
    temporary_table_scope& operator=(const temporary_table_scope&) = delete;

    ~temporary_table_scope() {
        try {
            table_.connection().drop_temporary_table(table_.name());
        } catch (...) {
            // The drop is tried again later, and the table goes with the connection at the latest.
        }
    }

    const dbl::table& table() const noexcept { return table_; }

private:
    dbl::table table_;
};

}  // namespace dbl
