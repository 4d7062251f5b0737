#include "sync_front/prefs_file.h"

#include <algorithm>
#include <optional>

#include "catalog/util/catalog_location.h"
#include "support/platform/files.h"
#include "support/platform/path_text.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"
#include "sync_front/prefs_text.h"
#include "tandry/tandry.h"

namespace KOVA {
namespace {

namespace management = tandry::management;
using lmg_util::concat;

/// The text as the system will see it in a path. Nothing when no path can hold it.
std::optional<std::wstring> utf8_to_wide(std::string_view text) {
    return platform::is_usable_path(text) ? std::optional(utf8_to_utf16(text)) : std::nullopt;
}

bool can_name_a_file(std::string_view user_id) {
    const std::optional<std::wstring> name = utf8_to_wide(user_id);
    return name && name->find_first_of(L"/\\:") == std::wstring::npos;
}

class pref_file {
public:
    pref_file(std::string_view catalog_folder, std::string_view user_id)
        : folder_(concat(catalog_folder, "syncdb\\")), path_(concat(folder_, user_id, ".pref")) {}

    platform::file_contents read() const {
        return platform::read_file(path_, platform::read_extent::first_line);
    }

    bool write(std::string_view text) const {
        platform::create_folder(folder_);
        return platform::replace_file(path_, text);
    }

private:
    std::string folder_;
    std::string path_;
};

/// Empty when there is no sync catalog and none can be set.
std::string ensure_sync_catalog() {
    if (std::string folder = management::get_sync_catalog(); !folder.empty()) {
        return folder;
    }
    const std::string current = kest_util::get_current_catalog_path();
    return !current.empty() && management::set_sync_catalog(current) == tandry::no_error ? current : "";
}

}  // namespace

std::string read_pref_file(std::string_view catalog_folder) {
    const std::string user_id = management::get_vrtuser_id();
    if (!catalog_folder.empty() && can_name_a_file(user_id)) {
        const pref_file file(catalog_folder, user_id);
        const auto [status, text] = file.read();
        if (!text.empty()) {
            return text;
        }
        if (status != platform::read_status::unreadable) {
            file.write(default_prefs_text);
        }
    }
    return std::string(default_prefs_text);
}

error_code write_pref_file(std::string_view text, std::string_view mode, std::string_view user_id) {
    if (!can_name_a_file(user_id)) {
        return unknown_error;
    }
    const std::string catalog_folder = ensure_sync_catalog();
    if (catalog_folder.empty() || mode != sync_options_mode) {
        return unknown_error;
    }
    return pref_file(catalog_folder, user_id).write(text) ? no_error : unknown_error;
}

bool format_sync_data_folder(std::span<char> buffer) {
    const std::string folder = management::get_sync_data_folder_path("");
    if (folder.size() >= buffer.size()) {
        return false;
    }
    std::copy_n(folder.c_str(), folder.size() + 1, buffer.begin());
    return true;
}

}  // namespace KOVA
