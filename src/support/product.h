#pragma once

#include <string>
#include <string_view>

// Where the maker's products keep their data. Every result but an empty one ends with '\'.

namespace lmg_util {

/// The application-data folder of all users (`common`) or of the current one, created when it is missing.
/// The user's stands in when the common one cannot be had; empty when neither can.
std::string get_special_folder_path(bool common);

/// The product's folder below that one, or a sub-folder of it. Neither is created.
std::string get_product_folder_path(bool common, std::string_view product, std::string_view sub_folder);

/// The product's registry key below a root, or a sub-key of it.
std::wstring get_product_registry_path(std::string_view product, std::string_view sub_key);

}  // namespace lmg_util
