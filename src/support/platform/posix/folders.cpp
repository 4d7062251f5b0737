#include "support/platform/folders.h"

#include "support/platform/posix/xdg.h"

namespace platform {

std::string application_data_folder(data_owner owner) {
    const std::filesystem::path folder =
        owner == data_owner::all_users ? xdg::shared_data() : xdg::data_home();
    return xdg::ensure_folder(folder) ? folder.native() : "";
}

std::string temporary_folder() {
    std::error_code error;
    return std::filesystem::temp_directory_path(error) / "";
}

std::string executable_path() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace platform
