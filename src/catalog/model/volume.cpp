/*
 * Keeps volumes as rows of the volume table and finds them by id, serial or drive path. Adding,
 * updating and creating the database-relative volume all end in save_volume, which validates the
 * volume, writes the row and then tells the connection's in-memory roots. The database-relative
 * volume has a route of its own: add_volume and update_volume refuse it,
 * create_database_relative_volume makes it, and the repair function writes its serial straight to
 * the row.
 */
#include "catalog/model/volume.h"

#include <stdexcept>

#include "catalog/model/stored_names.h"
#include "catalog/store/errors.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "catalog/store/transaction.h"
#include "database/database_implementer.h"

namespace kest {
namespace {

// The names stand in the order of the enumerators and are the text stored in the type column.
// Renaming one would make volume_type_from_string throw for rows that hold the old name.
constexpr stored_names<volume_type, 6> volume_types{{"builtin_drive", "removable_drive", "readonly_drive",
                                                     "network_drive", "no_drive", "database_relative_drive"}};

constexpr std::string_view database_relative_serial = "kest:database_relative_volume";

dbl::table volumes(const connection_handle& handle) {
    return get_volume_table(get_database(handle));
}

// The clause must contain the named parameter. The value is bound to it and does not become part
// of the SQL text.
volume get_first_volume(const connection_handle& handle, std::string_view where, std::string_view parameter,
                        std::string_view value) {
    const dbl::table table = volumes(handle);
    return volume_from_record({table, dbl::select_from(table, where).bind(parameter, value).single_row()});
}

dbl::query select_database_relative_id(const connection_handle& handle) {
    return query_t("SELECT id FROM volume_table WHERE type = :type LIMIT 1", handle)
        .bind(":type", volume_type_to_string(volume_type::database_relative_drive));
}

/// A statement that cannot be prepared still throws.
bool has_readable_rows(const dbl::query& rows) {
    // Looking the statement up outside the try block lets a preparation error reach the caller. A
    // failure while reading the rows, on the other hand, counts as having none.
    rows.connection().lock_for_sql().find_statement(rows.sql(), rows.large_cache);
    try {
        return rows.has_rows();
    } catch (const std::exception&) {
        return false;
    }
}

// An empty optional passes. update_volume relies on this: a row whose stored type name is unknown
// can still be overwritten with a valid one.
void refuse_change_of(std::optional<volume_type> type) {
    if (type == volume_type::database_relative_drive) {
        throw std::logic_error("Cannot change a 'database relative drive'.");
    }
}

long save_volume(const connection_handle& handle, dbl::record row, const volume& source) {
    // Validation happens in here, before the save, so a volume that is refused reaches neither the
    // table nor the roots.
    volume_to_record(row, source);
    row.save();
    // A new row has its id once it is saved, so the id is read after that and not taken from the
    // source.
    const long id = row.get("id").get_long();
    volume_roots& roots = lock_connection(handle).roots;
    roots.note_write(id);
    // The other kinds have no root in the table: the host supplies it, or it is worked out from
    // the place of the catalog file.
    if (source.has_stored_root()) {
        roots.set(id, source.drive_path_if_builtin);
    }
    return id;
}

}  // namespace

std::string volume_type_to_string(volume_type type) {
    return std::string(value_or_throw<std::logic_error>(volume_types.name_of(type),
                                                        "An unrecognized volume type was encountered"));
}

volume_type volume_type_from_string(std::string_view name) {
    return value_or_throw<database_state_invalid_error>(volume_types.value_of(name));
}

void volume_to_record(dbl::record& row, const volume& source) {
    // Both checks run before the row is touched. A builtin_drive needs a path, a no_drive may have
    // one or not, and a removable_drive with "E:/" is refused.
    if (source.type == volume_type::builtin_drive && source.drive_path_if_builtin.empty()) {
        throw std::logic_error("If a builtin drive is being added, a drive path must be specified.");
    }
    if (!source.has_stored_root() && !source.drive_path_if_builtin.empty()) {
        throw std::logic_error("A path may only be specified for a builtin drive or a 'no drive' drive.");
    }
    row["type"] = volume_type_to_string(source.type);
    row["description"] = source.description;
    row["serial"] = source.serial;
    row["drive_path_if_builtin"] = source.drive_path_if_builtin;
}

volume volume_from_record(const dbl::record& row) {
    volume stored;
    stored.serial = row.get("serial").get_string();
    stored.description = row.get("description").get_string();
    // Throws for an unknown type name, so one such row also makes get_all_volumes fail as a whole.
    stored.type = volume_type_from_string(row.get("type").get_string());
    stored.drive_path_if_builtin = row.get("drive_path_if_builtin").get_string();
    stored.id = row.get("id").get_long();
    return stored;
}

volume get_volume(const connection_handle& handle, long id) {
    return volume_from_record(dbl::load_record(volumes(handle), id));
}

volume get_volume_by_serial(const connection_handle& handle, std::string_view serial) {
    return get_first_volume(handle, " WHERE serial = :serial", ":serial", serial);
}

volume get_volume_by_drive_path(const connection_handle& handle, std::string_view drive_path) {
    return get_first_volume(handle, " WHERE drive_path_if_builtin = :drive_path", ":drive_path", drive_path);
}

std::vector<volume> get_all_volumes(const connection_handle& handle) {
    const dbl::table table = volumes(handle);
    std::vector<volume> all;
    for (const dbl::query_row& row : dbl::select_from(table)) {
        all.push_back(volume_from_record({table, row}));
    }
    return all;
}

bool volume_serial_exists(const connection_handle& handle, std::string_view serial) {
    return has_readable_rows(query_t("SELECT id FROM volume_table WHERE serial = :serial LIMIT 1", handle)
                                 .bind(":serial", serial));
}

bool volume_drive_path_exists(const connection_handle& handle, std::string_view drive_path) {
    return query_t("SELECT id FROM volume_table WHERE drive_path_if_builtin = :drive_path LIMIT 1", handle)
        .bind(":drive_path", drive_path)
        .has_rows();
}

volume add_volume(const connection_handle& handle, volume added) {
    if (added.type == volume_type::database_relative_drive) {
        throw std::logic_error("Only one 'database relative drive' may be present.");
    }
    // The parameter is the function's own copy, so the caller's volume keeps its old id and the
    // returned one carries the new id.
    added.id = save_volume(handle, dbl::record(volumes(handle)), added);
    return added;
}

void update_volume(const connection_handle& handle, const volume& updated) {
    // Two checks are needed: the first stops a volume from being turned into the database-relative
    // one, the second stops the stored database-relative volume from being turned into something
    // else.
    refuse_change_of(updated.type);
    const dbl::record row = dbl::load_record(volumes(handle), updated.id);
    refuse_change_of(volume_types.value_of(row.get("type").get_string()));
    save_volume(handle, row, updated);
}

bool has_database_relative_volume(const connection_handle& handle) {
    return has_readable_rows(select_database_relative_id(handle));
}

void create_database_relative_volume(const connection_handle& handle) {
    volume relative;
    relative.serial = database_relative_serial;
    relative.description = "database relative";
    relative.type = volume_type::database_relative_drive;
    // Goes to save_volume directly, since add_volume refuses this type. The drive path stays
    // empty, as volume_to_record demands for this kind.
    save_volume(handle, dbl::record(volumes(handle)), relative);
}

// Being noexcept, it must catch everything itself, or a failed repair would end the program. This
// covers a missing volume and a file that cannot be written.
void repair_database_relative_volume_serial(const connection_handle& handle) noexcept {
    try {
        const long id = select_database_relative_id(handle).single_row()[0].get_long();
        dbl::record row = dbl::load_record(volumes(handle), id);
        if (row.get("serial") == "") {
            // Opened after the test, so a catalog that needs no repair is not written to.
            transaction repairing(handle);
            repairing.begin();
            row["serial"] = database_relative_serial;
            row.save();
            repairing.end();
        }
    } catch (...) {
        // The catalog works without the serial, and the next opening tries again.
    }
}

}  // namespace kest
