#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where catalogs lie. A catalog folder ends with a separator; none is ever added to one that is given.

namespace kest_util {

std::string catalog_file_name();
std::string catalog_file_extension();
std::string thumbnail_cache_file_name();

/// Where the catalogs of all users are kept.
std::string default_catalogs_folder();

/// False also for a folder that cannot be entered.
bool catalog_exists_in_folder(std::string_view folder);

// The catalog folders directly below a folder, each ending with '\'; none when the folder is missing.
std::vector<std::string> find_catalogs_in_folder(std::string_view folder);
std::vector<std::string> find_shared_catalogs();
std::vector<std::string> find_user_catalogs();

/// The catalog folder that the photo manager has noted in the registry, or the empty text.
std::string get_current_catalog_path();
bool set_current_catalog_path(std::string_view path);

}  // namespace kest_util
