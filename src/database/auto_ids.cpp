#include "database/auto_ids.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "database/database_implementer.h"
#include "database/errors.h"
#include "support/text/concat.h"

namespace dbl {
namespace {

using lmg_util::concat;

constexpr std::string_view counter_column = "last_assigned_id";

std::optional<long> select_id(const database_connection& connection, std::string sql) {
    return select_value(connection, std::move(sql), column_type::of<long>()).first_id();
}

long largest_id_in_use(const database_connection& connection) {
    long largest = 0;
    for (const auto& [name, description] : connection.lock().registered_tables()) {
        if (description.has_auto_id()) {
            largest = std::max(largest, select_id(connection, "SELECT max(id) FROM " + name).value_or(0));
        }
    }
    return largest;
}

void raise_counter(const database_connection& connection) {
    const long largest = largest_id_in_use(connection);
    const auto counter =
        select_id(connection, concat("SELECT ", counter_column, " FROM ", auto_id_table_name));
    if (counter.value_or(0) >= largest) {
        return;
    }
    // Another process may have drawn ids since we looked; the counter must not go back.
    std::string sql =
        counter ? concat("UPDATE ", auto_id_table_name, " SET ", counter_column, " = :id WHERE ",
                         counter_column, " < :id")
                : concat("INSERT INTO ", auto_id_table_name, " (", counter_column, ") VALUES (:id)");
    query(connection, std::move(sql)).bind(":id", largest + 1LL).execute();
}

}  // namespace

table_description database_implementer::auto_id_table_description() const {
    table_description description(auto_id_table_name, id_column::none);
    description.add_column({counter_column, id_column_type(), constraint_t::unique, key_role::primary});
    return description;
}

void database_implementer::init_auto_id_table() {
    if (table_exists(auto_id_table_name)) {
        if (!is_registered(auto_id_table_name)) {
            register_table(auto_id_table_description());
        }
        return;
    }
    create_table(auto_id_table_description());
    query(self_, concat("INSERT INTO ", auto_id_table_name, " ( ", counter_column, " ) VALUES (0)"))
        .execute();
    if (changes() != 1) {
        throw std::logic_error("An unexpected error occurred while initializing the dbl auto_id table.");
    }
}

long long database_implementer::next_auto_id() {
    if (!last_assigned_id_) {
        last_assigned_id_ = select_from(self_.get_table(auto_id_table_name)).single_row()[0].get_longlong();
    }
    if (last_assigned_id_ == std::numeric_limits<long long>::max()) {
        throw database_corrupt_error();
    }
    return ++*last_assigned_id_;
}

void database_implementer::store_auto_id() {
    if (last_assigned_id_) {
        query update(self_, concat("UPDATE ", auto_id_table_name, " SET ", counter_column, " = ?"));
        update.set_parameters({*last_assigned_id_});
        update.execute();
    }
}

void repair_auto_id_table(const database_connection& connection) noexcept {
    try {
        if (connection.lock().is_registered(auto_id_table_name)) {
            raise_counter(connection);
        }
    } catch (...) {
        // A file that cannot be repaired now can still be read, and the next opening tries again.
    }
}

}  // namespace dbl
