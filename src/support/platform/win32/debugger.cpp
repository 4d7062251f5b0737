#include "support/platform/debugger.h"

#include <windows.h>

#include <string>

namespace platform {

void write_debugger_line(std::wstring_view line) {
    ::OutputDebugStringW(std::wstring(line).c_str());
}

void write_debugger_line(std::string_view line) {
    ::OutputDebugStringA(std::string(line).c_str());
}

}  // namespace platform
