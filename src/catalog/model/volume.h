#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/store/connection_handle.h"
#include "database/record.h"

namespace kest {

enum class volume_type {
    builtin_drive,
    removable_drive,
    readonly_drive,
    network_drive,
    no_drive,
    database_relative_drive,  ///< the folder of the catalog file, so that media beside it move with it
};

/// A drive or place on which media files lie. Their paths are stored relative to its root.
struct volume {
    std::string serial{};
    std::string description{};
    volume_type type = volume_type::builtin_drive;

    /// The root: required of a builtin_drive, allowed for a no_drive, and empty for every other kind.
    std::string drive_path_if_builtin{};

    /// 0 until the volume is added.
    long id = 0;

    bool has_stored_root() const noexcept {
        return type == volume_type::builtin_drive || type == volume_type::no_drive;
    }

    bool operator==(const volume&) const = default;
};

/// Throws std::logic_error for a value outside the enumeration.
std::string volume_type_to_string(volume_type type);

/// Throws kest::database_state_invalid_error for an unknown name.
volume_type volume_type_from_string(std::string_view name);

/// Writes all but the id. Throws std::logic_error when the drive path does not suit the kind.
void volume_to_record(dbl::record& row, const volume& source);
volume volume_from_record(const dbl::record& row);

// A volume that does not exist is a std::runtime_error.
volume get_volume(const connection_handle& handle, long id);
volume get_volume_by_serial(const connection_handle& handle, std::string_view serial);
volume get_volume_by_drive_path(const connection_handle& handle, std::string_view drive_path);
std::vector<volume> get_all_volumes(const connection_handle& handle);

/// False also when the table cannot be read.
bool volume_serial_exists(const connection_handle& handle, std::string_view serial);
bool volume_drive_path_exists(const connection_handle& handle, std::string_view drive_path);

// Both need an open transaction, and refuse the database-relative volume with std::logic_error.
volume add_volume(const connection_handle& handle, volume added);
void update_volume(const connection_handle& handle, const volume& updated);

/// False also when the table cannot be read.
bool has_database_relative_volume(const connection_handle& handle);

/// Needs an open transaction.
void create_database_relative_volume(const connection_handle& handle);

/// Gives the volume its serial in a catalog from before it had one, in a transaction of its own.
void repair_database_relative_volume_serial(const connection_handle& handle) noexcept;

}  // namespace kest
