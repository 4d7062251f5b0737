#pragma once

#include <string>

// Places that the system knows, in UTF-8 with its own separators. Each is empty when the system has none.

namespace platform {

enum class data_owner { current_user, all_users };

/// The folder in which applications keep their data, created when it is missing.
std::string application_data_folder(data_owner owner);

/// Ends with a separator.
std::string temporary_folder();

/// The file of the program that this process runs.
std::string executable_path();

}  // namespace platform
