#pragma once

#include <string>
#include <string_view>

// The lower-cased forms in which paths are stored for comparing and searching.

namespace kest {

/// Throws std::runtime_error for text that is not UTF-8.
std::string to_search_index(std::string_view text);
std::string make_file_name_search_index(std::string_view file_name);

/// With '/' separators, and one at its end.
std::string make_folder_search_index(std::string_view folder);

}  // namespace kest
