#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/cell_types.h"

// A creation is a gallery or slide show made from catalog media, and kept in a file of its own.
// A name that cannot be converted between UTF-8 and UTF-16 is a std::runtime_error.

namespace kest_util {

inline constexpr std::string_view gallery_mime_type = "application/vnd.orvel.lmg.glintgallery";
inline constexpr std::string_view slide_show_mime_type = "application/vnd.orvel.lmg.slideshow";

/// The fields of the file, in their order.
struct creation_file {
    std::string name;
    std::vector<int> media_ids;
    dbl::blob data;
};

/// False leaves an existing file as it was.
[[nodiscard]] bool write_creation_file(std::string_view path, std::string_view name,
                                       const std::vector<int>& media_ids, const dbl::blob& data);

/// Appends to `media_ids`. False, for a file that is unreadable or damaged, leaves the outputs as they were.
[[nodiscard]] bool read_creation_file(std::string_view path, std::string& name, std::vector<int>& media_ids,
                                      dbl::blob& data);

/// Reads the header at the start of a creation's data. False for data that is too old or of another kind,
/// which sets only the version, and for a damaged header, which sets nothing.
[[nodiscard]] bool parse_creation_header(const dbl::blob& data, std::uint32_t& version, std::string& name,
                                         std::size_t& content_offset);

/// Where the creation belongs below a folder that ends with a separator. Empty for any other MIME type.
std::string creation_file_path(std::string_view base_folder, std::string_view name,
                               std::string_view mime_type);

}  // namespace kest_util
