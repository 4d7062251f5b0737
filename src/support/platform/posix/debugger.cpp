#include "support/platform/debugger.h"

#include <cstdio>

#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace platform {

void write_debugger_line(std::wstring_view line) {
    write_debugger_line(utf16_to_utf8(line));
}

void write_debugger_line(std::string_view line) {
    std::fputs(lmg_util::concat(line, "\n").c_str(), stderr);
}

}  // namespace platform
