#include "support/platform/posix/xdg.h"

#include <cstdlib>
#include <string_view>

namespace platform::xdg {
namespace {

namespace fs = std::filesystem;

/// The value of a variable that holds an absolute path; any other is to be ignored.
std::string_view absolute_path_in(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && *value == '/' ? value : "";
}

fs::path user_folder(const char* variable, std::string_view below_home) {
    if (const std::string_view folder = absolute_path_in(variable); !folder.empty()) {
        return folder;
    }
    const fs::path home = absolute_path_in("HOME");
    return home.empty() ? home : home / below_home;
}

}  // namespace

fs::path config_home() {
    return user_folder("XDG_CONFIG_HOME", ".config");
}

fs::path data_home() {
    return user_folder("XDG_DATA_HOME", ".local/share");
}

fs::path shared_data() {
    const std::string_view folders = absolute_path_in("XDG_DATA_DIRS");
    return folders.empty() ? "/usr/local/share" : folders.substr(0, folders.find(':'));
}

fs::path runtime() {
    return user_folder("XDG_RUNTIME_DIR", ".cache");
}

bool ensure_folder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

}  // namespace platform::xdg
