#include "support/platform/win32/system_path.h"

#include <algorithm>

#include "support/platform/path_text.h"

namespace platform {

std::wstring system_path(std::string_view path) {
    // A folder's path must leave room for an 8.3 name, which also leaves a database room for "-journal".
    constexpr std::size_t plain_limit = MAX_PATH - 12;

    std::wstring plain = decode_path(path, L'\\');
    if (plain.starts_with(LR"(\\?\)") || plain.starts_with(LR"(\\.\)")) {
        return plain;
    }
    const std::wstring full = full_path(plain);
    if (full.empty() || std::max(plain.size(), full.size()) < plain_limit) {
        return plain;
    }
    return full.starts_with(LR"(\\)") ? std::wstring(LR"(\\?\UNC)").append(full, 1)
                                      : std::wstring(LR"(\\?\)").append(full);
}

std::wstring full_path(const std::wstring& path) {
    return receive_text(
        [&](wchar_t* buffer, DWORD size) { return ::GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

// The last two are given when a file stands where the path wants a folder.
bool means_missing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY ||
           error == ERROR_INVALID_NAME;
}

}  // namespace platform
