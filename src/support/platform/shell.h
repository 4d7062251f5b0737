#pragma once

#include <string>
#include <string_view>

// File operations as the desktop does them, but without any dialog. Paths are as in file_system.h.

namespace platform {

/// Copies a file or a whole folder, replacing what is in the way.
bool shell_copy_file(std::string_view from, std::string_view to);

/// Moves a file or a whole folder to the recycle bin.
bool recycle_file(std::string_view path);

/// The path as a list of one, the form that the Windows shell takes: UTF-16 followed by two NULs.
std::wstring make_shell_path_list(std::string_view path);

}  // namespace platform
