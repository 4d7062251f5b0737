#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Questions about a volume, which is named by the path of its root. Paths are as in file_system.h.

namespace platform {

enum class drive_type { unknown = 0, removable = 1, fixed = 2, remote = 3, cd_rom = 4, ram_disk = 5 };

drive_type drive_type_of(std::string_view root);

struct volume_identity {
    std::string label;
    std::uint32_t serial;
};

/// With `show_errors` the system may ask the user for a missing disk.
std::optional<volume_identity> identify_volume(std::string_view root, bool show_errors);

/// The network share to which a drive such as "N:" is mapped, with the system's separators.
std::optional<std::string> network_share_of(std::string_view drive);

}  // namespace platform
