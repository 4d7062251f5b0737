#pragma once

#include <string>

namespace platform {

/// Lower-cases UTF-16 text without changing its length, up to its first NUL, whatever the locale of the
/// process.
std::wstring to_lower(std::wstring text);

}  // namespace platform
