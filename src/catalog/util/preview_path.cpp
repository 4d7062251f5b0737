#include "catalog/util/preview_path.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <boost/algorithm/string/split.hpp>

#include "support/files.h"
#include "support/paths.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace kest_util {
namespace {

/// Judged on the decoded text, in which an overlong '.' or '/' is what the system will take it for.
bool climbs_out(std::string_view relative_path) {
    std::vector<std::wstring> steps;
    boost::split(steps, utf8_to_utf16(relative_path),
                 [](wchar_t each) { return each == L'/' || each == L'\\'; });
    int depth = 0;
    for (const std::wstring& step : steps) {
        depth += step == L".." ? -1 : step.empty() || step == L"." ? 0 : 1;
        if (depth < 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string strip_extension(std::string_view file_name) {
    return std::string(file_name.substr(0, file_name.rfind('.')));
}

std::string preview_volume_folder(std::string_view volume_path) {
    std::string folder(volume_path);
    if (lmg_util::is_network_path(folder)) {
        folder.erase(0, 2);
        std::replace(folder.begin(), folder.end(), '/', '_');
    }
    return folder;
}

std::string make_preview_path(std::string_view catalog_folder, std::string_view volume_path,
                              std::string_view file_name) {
    const std::string preview =
        lmg_util::concat(preview_volume_folder(volume_path), "/", strip_extension(file_name), ".jpg");
    if (climbs_out(preview)) {
        throw std::invalid_argument("A preview cannot lie outside the catalog's previews folder: " + preview);
    }
    const std::string path = lmg_util::concat(catalog_folder, "previews/", preview);
    lmg_util::create_parent_directories(path);
    return lmg_util::make_unique_file_name(path, 0, /*force_number=*/false).substr(catalog_folder.size());
}

}  // namespace kest_util
