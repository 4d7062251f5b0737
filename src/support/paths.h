#pragma once

#include <string>
#include <string_view>

// The text of paths. Nothing here asks the system, and only '/' counts as a separator.

namespace lmg_util {

std::string to_forward_slashes(std::string_view path);
std::string to_back_slashes(std::string_view path);

/// What follows the last '/', or the whole path.
std::string get_file_name(std::string_view path);

/// What precedes the last '/'; empty when there is none.
std::string get_parent_path(std::string_view path, bool keep_slash);

inline bool is_network_path(std::string_view path) {
    return path.starts_with("//");
}

/// "C:/" of "C:/a/b", "//server/share" of "//server/share/a" and "/mnt/" of "/mnt/a".
/// Empty when the '/' that ends one of the last two forms is missing.
std::string get_volume_root(std::string_view path);

}  // namespace lmg_util
