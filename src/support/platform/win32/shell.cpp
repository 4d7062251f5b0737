#include "support/platform/shell.h"

#include <windows.h>

#include <shellapi.h>

#include "support/platform/path_text.h"
#include "support/platform/win32/system_path.h"
#include "support/text/unicode.h"

namespace platform {
namespace {

/// Only a full path will do: given any other, the shell deletes for good in place of recycling.
std::wstring shell_list_of(std::string_view path) {
    return make_shell_path_list(utf16_to_utf8(full_path(decode_path(path, L'\\'))));
}

bool names_nothing(const wchar_t* list) {
    return list != nullptr && *list == L'\0';
}

bool run_silently(UINT function, const wchar_t* from, const wchar_t* to, FILEOP_FLAGS flags) {
    if (names_nothing(from) || names_nothing(to)) {
        return false;
    }
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = function;
    operation.pFrom = from;
    operation.pTo = to;
    operation.fFlags = flags | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return ::SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

}  // namespace

bool shell_copy_file(std::string_view from, std::string_view to) {
    return run_silently(FO_COPY, shell_list_of(from).c_str(), shell_list_of(to).c_str(), 0);
}

bool recycle_file(std::string_view path) {
    return run_silently(FO_DELETE, shell_list_of(path).c_str(), nullptr, FOF_ALLOWUNDO);
}

}  // namespace platform
