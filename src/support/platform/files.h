#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files by their path. A path is UTF-8 of any length, and both '/' and '\' separate. Nothing here
// throws on a path: one that native_path refuses names no file.

namespace platform {

/// The path as the UTF-8 text that a library such as SQLite needs to reach the file that the functions of
/// this layer reach. Nothing when the path cannot be decoded, or then holds a NUL or half a surrogate pair.
std::optional<std::string> native_path(std::string_view path);

enum class read_status { read, missing, unreadable };

struct file_contents {
    read_status status;
    /// Empty unless the extent was read whole.
    std::string bytes{};
};

/// A first line keeps its line feed; a file without one is its first line.
enum class read_extent { whole_file, first_line };

/// Reads no further than the extent. Anything but a regular file, links followed, is unreadable.
file_contents read_file(std::string_view path, read_extent extent = read_extent::whole_file);

/// Creates one folder inside an existing one. False when it was not created, as when it is there already.
bool create_folder(std::string_view path);

/// Creates or replaces the file, whole or not at all: the bytes are on the disk before they take its name.
/// False leaves the folder as it was. Anything but a regular file at the path, links followed, stays. On
/// POSIX a symbolic link stays too, and the file that it leads to is made or replaced.
/// Where an open file cannot be replaced, this waits half a second for it.
[[nodiscard]] bool replace_file(std::string_view path, std::string_view bytes);

}  // namespace platform
