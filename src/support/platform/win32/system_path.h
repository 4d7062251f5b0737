#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

/// The path as a file call takes it, in the extended form ("\\?\C:\...") when it is too long for the plain
/// one. Empty, which every call refuses, when it is not spellable. Throws what utf8_to_utf16 throws.
std::wstring system_path(std::string_view path);

/// The path from its drive or share on, with "." and ".." resolved. Empty when it has no such form.
std::wstring full_path(const std::wstring& path);

/// True when the error code says that nothing has the path.
bool means_missing(DWORD error);

/// The text that `call(buffer, size)` writes, however long. The call returns the length of the text, or at
/// least `size` when the buffer is too small.
template <class Call>
std::wstring receive_text(Call call) {
    for (std::wstring text(MAX_PATH, L'\0');; text.resize(text.size() * 2)) {
        const DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
    }
}

}  // namespace platform
