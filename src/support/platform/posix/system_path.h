#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The path as a system call takes it; empty, which every call refuses, when it is not spellable.
/// Throws what utf8_to_utf16 throws.
std::string system_path(std::string_view path);

/// True when the error number says that nothing has the path.
bool means_missing(int error);

/// The text with every byte written as "%XX" but ASCII letters and digits and those that are `kept`.
std::string percent_encode(std::string_view text, std::string_view kept);

}  // namespace platform
