/*
 * Answers where each volume is mounted from a map of roots held by the connection.
 * load_volume_root_paths fills that map from the volume table, and volume_full_path calls it
 * before looking up a root. Changes to a root go through change_root, which also drops all cached
 * media.
 */
#include "catalog/model/volume_paths.h"

#include "catalog/model/volume.h"
#include "catalog/store/internal_connection.h"
#include "support/paths.h"

namespace kest {
namespace {

// A string sets the root, even an empty one, while nullopt takes the entry away.
// get_volume_root_path gives an empty string in both cases, so has_volume_root_path is what tells
// them apart.
void change_root(const connection_handle& handle, long volume_id, std::optional<std::string> path) {
    internal_connection& catalog = lock_connection(handle);
    catalog.roots.set(volume_id, std::move(path));
    catalog.media_changes.drop_all_cached();
}

}  // namespace

connection_handle load_volume_root_paths(const connection_handle& handle) {
    internal_connection& catalog = lock_connection(handle);
    if (!catalog.roots.is_filled()) {
        volume_roots::path_map stored;
        for (const volume& each : get_all_volumes(handle)) {
            if (each.has_stored_root()) {
                stored[each.id] = each.drive_path_if_builtin;
            } else if (each.type == volume_type::database_relative_drive) {
                // Worked out from where the catalog is now, not stored: "C:\media\cat.db" gives
                // "C:/media". Kinds that match neither branch get no entry here.
                stored[each.id] = lmg_util::get_parent_path(lmg_util::to_forward_slashes(catalog.get_path()),
                                                            /*keep_slash=*/false);
            }
        }
        catalog.roots.fill(std::move(stored));
    }
    return handle;
}

bool has_volume_root_path(const connection_handle& handle, long volume_id) {
    return lock_connection(handle).roots.paths().contains(volume_id);
}

std::string get_volume_root_path(const connection_handle& handle, long volume_id) {
    const auto& paths = lock_connection(handle).roots.paths();
    const auto found = paths.find(volume_id);
    return found != paths.end() ? found->second : std::string();
}

std::map<long, std::string> get_volume_root_paths(const connection_handle& handle) {
    return lock_connection(handle).roots.paths();
}

void set_volume_root_path(const connection_handle& handle, long volume_id, std::string_view path) {
    if (!path.empty()) {
        change_root(handle, volume_id, std::string(path));
    }
}

void clear_volume_root_path(const connection_handle& handle, long volume_id) {
    change_root(handle, volume_id, std::string());
}

void remove_volume_root_path(const connection_handle& handle, long volume_id) {
    change_root(handle, volume_id, std::nullopt);
}

std::string volume_full_path(const connection_handle& handle, long volume_id, std::string_view stored_path) {
    // No separator is added, so "D:/photos" needs a stored path such as "/a.jpg".
    return get_volume_root_path(load_volume_root_paths(handle), volume_id).append(stored_path);
}

}  // namespace kest
