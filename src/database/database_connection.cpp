#include "database/database_connection.h"

#include "database/database_implementer.h"
#include "database/errors.h"
#include "database/table.h"

namespace dbl {

void database_connection::ensure_open() const {
    if (!is_open()) {
        throw database_connection_error();
    }
}

database_implementer& database_connection::lock() const {
    ensure_open();
    return **slot_;
}

database_implementer& database_connection::lock_for_sql() const {
    database_implementer& implementer = lock();
    if (implementer.is_busy()) {
        throw database_busy_error(
            "The database has been blocked from executing additional sql statements while it resolves a busy "
            "handler from another statement.");
    }
    return implementer;
}

bool database_connection::table_exists(std::string_view name) const {
    return lock().table_exists(name);
}

table database_connection::get_table(std::string_view name) const {
    return {*this, lock().get_table_description(name)};
}

table database_connection::register_table(const table_description& description) const {
    lock().register_table(description);
    return {*this, description};
}

table database_connection::create_table(const table_description& description) const {
    return lock().create_table(description);
}

table database_connection::create_temporary_table(const table_description& description) const {
    return lock().create_temporary_table(description);
}

void database_connection::drop_table(const std::string& name) const {
    lock().drop_table(name);
}

void database_connection::drop_temporary_table(const std::string& name) const {
    lock().drop_temporary_table(name);
}

std::string database_connection::unique_temporary_table_name(std::string_view base) const {
    return lock().unique_temporary_table_name(base);
}

void database_connection::set_busy_callback(busy_function callback) const {
    lock().set_busy_callback(std::move(callback));
}

bool database_connection::has_busy_callback() const {
    return lock().has_busy_callback();
}

busy_function database_connection::busy_callback() const {
    return lock().busy_callback();
}

void database_connection::clear_busy_callback() const {
    lock().clear_busy_callback();
}

save_policy_t database_connection::save_policy() const {
    return lock().save_policy();
}

const int* database_connection::thread_key() const {
    return lock().thread_key();
}

}  // namespace dbl
