#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kova/kova.h"

// Each user's options are the file "syncdb\<user id>.pref" below a catalog folder. A user id that would lead
// to any other place has no file.

namespace KOVA {

/// The one mode in which write_pref_file writes.
inline constexpr std::string_view sync_options_mode = "inXMLsyncop";

/// The first line of the signed-in user's file, with its line feed, or else the default text. That also
/// becomes the content of a file that is missing or empty, where it can be written.
std::string read_pref_file(std::string_view catalog_folder);

/// Replaces the user's file below the sync catalog, whole or not at all. Without a sync catalog, the photo
/// manager's current catalog is first made it.
error_code write_pref_file(std::string_view text, std::string_view mode, std::string_view user_id);

/// Copies the path of the sync data folder and a NUL into the buffer. False, with the buffer untouched, when
/// they do not fit.
bool format_sync_data_folder(std::span<char> buffer);

}  // namespace KOVA
