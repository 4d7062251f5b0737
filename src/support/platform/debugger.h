#pragma once

#include <string_view>

namespace platform {

/// Writes one line, given without a line end, to the debugger output: standard error on POSIX.
void write_debugger_line(std::wstring_view line);
void write_debugger_line(std::string_view line);

}  // namespace platform
