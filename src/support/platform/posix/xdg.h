#pragma once

#include <filesystem>

// The XDG base folders. Each is empty when the environment names none, and need not exist.

namespace platform::xdg {

std::filesystem::path config_home();
std::filesystem::path data_home();

/// The first of the data folders that all users share.
std::filesystem::path shared_data();

/// The folder for files that matter only to running processes; the user's cache folder stands in for it.
std::filesystem::path runtime();

/// Creates a folder with those above it. True when it is there afterwards.
bool ensure_folder(const std::filesystem::path& folder);

}  // namespace platform::xdg
