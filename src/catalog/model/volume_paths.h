#pragma once

#include <map>
#include <string>
#include <string_view>

#include "catalog/store/connection_handle.h"

// Where the volumes are mounted. The connection keeps the roots in memory; the host supplies those of
// removable and network drives. A rollback takes back what was set inside its transaction.

namespace kest {

/// Reads the stored roots, once for each connection, over what was set before. Returns the handle.
connection_handle load_volume_root_paths(const connection_handle& handle);

// These three do not load.
bool has_volume_root_path(const connection_handle& handle, long volume_id);
std::string get_volume_root_path(const connection_handle& handle, long volume_id);
std::map<long, std::string> get_volume_root_paths(const connection_handle& handle);

/// Does nothing for an empty path.
void set_volume_root_path(const connection_handle& handle, long volume_id, std::string_view path);

/// Leaves the volume with an empty root.
void clear_volume_root_path(const connection_handle& handle, long volume_id);
void remove_volume_root_path(const connection_handle& handle, long volume_id);

/// The volume's root, if it has one, followed by the stored path.
std::string volume_full_path(const connection_handle& handle, long volume_id, std::string_view stored_path);

}  // namespace kest
