#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Looking at, copying and moving files. A path is UTF-8 of any length, and both '/' and '\' separate.
// One that holds a NUL once decoded names no file; one that cannot be decoded throws as utf8_to_utf16 does.

namespace platform {

/// False only when the system says that there is no such file or folder; one that cannot be looked at counts
/// as existing. The path does not end with a separator.
bool path_exists(std::string_view path);

/// As path_exists, but false for a file. The path may end with a separator.
bool folder_exists(std::string_view folder);

/// True only when the system confirms that the file or folder is there.
bool is_accessible(std::string_view path);

/// What a look at a file finds, links followed.
struct file_look {
    /// Nothing is what the system reports as not there. Other is anything but a regular file, such as a
    /// folder, a pipe or a device, and whatever cannot be looked at.
    enum class kind { nothing, regular_file, other };

    kind found = kind::other;
    /// Of a regular file: the same for every look that finds that file.
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    /// Of a regular file, in bytes.
    std::uint64_t size = 0;

    /// Whether this look finds the regular file that an earlier one found, or any, where that found nothing.
    bool finds_again(const file_look& earlier) const noexcept {
        return found == kind::regular_file &&
               (earlier.found != kind::regular_file || (volume == earlier.volume && file == earlier.file));
    }
};

file_look look_at(std::string_view path);

/// The same look at an open file, by the system's handle of it: a descriptor on POSIX, a HANDLE on Windows.
file_look look_at_open_file(std::intptr_t handle);

/// The names in a folder whose path ends with a separator, "." and ".." included, in the system's order.
/// A name that no path could spell is left out.
std::vector<std::string> list_folder(std::string_view folder);

enum class name_state { free, taken, unusable };

/// Finds out whether a new file could have this path, by creating it and removing it again.
name_state probe_file_name(std::string_view path);

/// Copies a file with its modification time. Fails when the target exists.
bool copy_file(std::string_view from, std::string_view to);

/// Moves or renames a file or folder; only a file can move to another volume. Fails when the target exists.
bool move_file(std::string_view from, std::string_view to);

}  // namespace platform
