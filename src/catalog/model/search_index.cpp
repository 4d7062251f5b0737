/*
 * Lower-cases text by way of UTF-16, which the platform's case mapping works on.
 */
#include "catalog/model/search_index.h"

#include "support/paths.h"
#include "support/platform/letter_case.h"
#include "support/text/unicode.h"

namespace kest {

std::string to_search_index(std::string_view text) {
    return utf16_to_utf8(platform::to_lower(utf8_to_utf16(text)));
}

std::string make_file_name_search_index(std::string_view file_name) {
    return to_search_index(file_name);
}

// The closing slash keeps one folder from being a prefix of its neighbour: "c:/photo/" does not
// begin "c:/photos/".
std::string make_folder_search_index(std::string_view folder) {
    std::string index = lmg_util::to_forward_slashes(to_search_index(folder));
    if (!index.ends_with('/')) {
        index += '/';
    }
    return index;
}

}  // namespace kest
