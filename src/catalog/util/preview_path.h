#pragma once

#include <string>
#include <string_view>

namespace kest_util {

/// The text before the last '.'.
std::string strip_extension(std::string_view file_name);

/// "server_share" for "//server/share"; any other volume path as it is.
std::string preview_volume_folder(std::string_view volume_path);

/// A free path for the preview image of a file, relative to the catalog folder, whose folders now exist:
/// "previews/server_share/IMG_0001-1.jpg". Throws std::invalid_argument when ".." would lead out of
/// "previews/", and std::out_of_range when no name is to be had.
std::string make_preview_path(std::string_view catalog_folder, std::string_view volume_path,
                              std::string_view file_name);

}  // namespace kest_util
