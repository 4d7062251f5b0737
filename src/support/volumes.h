#pragma once

#include <string>
#include <string_view>

#include "support/platform/volumes.h"

// The volume that a path with '/' separators lies on. Only a path that is not UTF-8 throws.

namespace lmg_util {

using platform::drive_type;

drive_type get_drive_type(std::string_view path);

/// The volume's label and its serial number in decimal; for a network path both are "//server/share".
/// With `show_errors` the system may ask the user for a missing disk.
bool get_volume_info(std::string_view path, std::string& label, std::string& serial, bool show_errors);

/// The path with a mapped network drive replaced by its share; any other path as it is.
std::string get_unc_path(std::string_view path);

}  // namespace lmg_util
