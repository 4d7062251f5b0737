/*
 * Combines the platform's file calls with path text to create missing folders, find an unused file
 * name and report system locations. Paths from the system are converted to '/' first, since the
 * path functions know no other separator.
 */
#include "support/files.h"

#include <algorithm>

#include "support/paths.h"
#include "support/platform/files.h"
#include "support/platform/folders.h"
#include "support/text/concat.h"

namespace lmg_util {

bool create_parent_directories(std::string_view path) {
    std::string_view folder;
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        folder = path.substr(0, slash + 1);
        // Goes from the outside in, "a/" and then "a/b/" for "a/b/c.jpg". The result is ignored
        // because it is also false for a folder that exists; the final check decides.
        platform::create_folder(folder);
    }
    return platform::is_accessible(folder);
}

std::string make_unique_file_name(std::string_view path, int start, bool force_number) {
    constexpr int number_limit = 10000;

    // Without a dot, npos becomes the size and the number goes at the end: "scan" gives "scan-1".
    const std::size_t dot = std::min(path.rfind('.'), path.size());
    std::string candidate(path);
    for (int number = start; number < number_limit; ++number) {
        if (number != 0 || force_number) {
            candidate = concat(path.substr(0, dot), "-", std::to_string(number), path.substr(dot));
        }
        const platform::name_state state = platform::probe_file_name(candidate);
        if (state == platform::name_state::free) {
            return candidate;
        }
        if (state == platform::name_state::unusable) {
            break;
        }
    }
    return {};
}

std::string get_temp_folder() {
    return to_forward_slashes(platform::temporary_folder());
}

std::string get_module_path(bool full) {
    const std::string path = to_forward_slashes(platform::executable_path());
    return full ? path : get_parent_path(path, false);
}

}  // namespace lmg_util
