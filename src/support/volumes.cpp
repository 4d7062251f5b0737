#include "support/volumes.h"

#include "support/paths.h"

namespace lmg_util {

drive_type get_drive_type(std::string_view path) {
    return is_network_path(path) ? drive_type::remote : platform::drive_type_of(get_volume_root(path));
}

bool get_volume_info(std::string_view path, std::string& label, std::string& serial, bool show_errors) {
    const std::string root = get_volume_root(path);
    if (is_network_path(path)) {
        label = serial = root;
        return !root.empty();
    }
    const auto identity = platform::identify_volume(root, show_errors);
    if (identity) {
        label = identity->label;
        serial = std::to_string(identity->serial);
    }
    return identity.has_value();
}

std::string get_unc_path(std::string_view path) {
    const std::string_view drive = path.substr(0, path.find('/'));
    const auto share = drive.empty() ? std::nullopt : platform::network_share_of(drive);
    return share ? to_forward_slashes(*share).append(path.substr(drive.size())) : std::string(path);
}

}  // namespace lmg_util
