#pragma once

#include <string>
#include <string_view>

#include "support/platform/file_system.h"
#include "support/platform/shell.h"

// Files and folders. Failure is told by the result; only a path that is not UTF-8 throws.

namespace lmg_util {

using platform::copy_file;
using platform::folder_exists;
using platform::is_accessible;
using platform::list_folder;
using platform::make_shell_path_list;
using platform::move_file;
using platform::path_exists;
using platform::recycle_file;
using platform::shell_copy_file;

/// Creates the folder before each '/' of the path. True when the last of them is there afterwards.
bool create_parent_directories(std::string_view path);

/// The first path that no file has, with "-" and a number from `start` to 9999 put before the last '.'.
/// Number 0 stands for the path as it is, unless `force_number` is set. Leaves no file behind.
/// Empty when every number is taken or no file can be created there.
std::string make_unique_file_name(std::string_view path, int start, bool force_number);

/// The system's temporary folder, with '/' separators and one at its end.
std::string get_temp_folder();

/// The file of the host program with '/' separators, or only its folder, without a '/' at the end.
std::string get_module_path(bool full);

}  // namespace lmg_util
