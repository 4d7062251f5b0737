#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "database/progress.h"
#include "database/transaction_modes.h"

namespace dbl {

class database_implementer;
class table;
class table_description;

/// A handle to an open database. It does not keep the database open: once the owner has closed it, every
/// operation of every copy throws dbl::database_connection_error. A default handle is closed.
/// The operations are those of database_implementer.
class database_connection {
public:
    database_connection() = default;

    bool is_open() const noexcept { return slot_ && *slot_ != nullptr; }
    void ensure_open() const;
    database_implementer& lock() const;

    /// As lock, for running SQL: throws dbl::database_busy_error from inside a busy callback.
    database_implementer& lock_for_sql() const;

    bool table_exists(std::string_view name) const;
    table get_table(std::string_view name) const;
    table register_table(const table_description& description) const;
    table create_table(const table_description& description) const;
    table create_temporary_table(const table_description& description) const;
    void drop_table(const std::string& name) const;
    void drop_temporary_table(const std::string& name) const;
    std::string unique_temporary_table_name(std::string_view base) const;

    void set_busy_callback(busy_function callback) const;
    bool has_busy_callback() const;
    busy_function busy_callback() const;
    void clear_busy_callback() const;

    save_policy_t save_policy() const;
    const int* thread_key() const;

private:
    friend class database_implementer;

    std::shared_ptr<database_implementer*> slot_;
};

}  // namespace dbl
