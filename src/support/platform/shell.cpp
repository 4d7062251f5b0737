#include "support/platform/shell.h"

#include "support/text/unicode.h"

namespace platform {

std::wstring make_shell_path_list(std::string_view path) {
    return utf8_to_utf16(path).append(2, L'\0');
}

}  // namespace platform
