#include "support/platform/path_text.h"

#include <algorithm>
#include <stdexcept>

#include "support/text/unicode.h"

namespace platform {

bool is_spellable(std::wstring_view text) {
    constexpr unsigned surrogate_mask = 0xFC00;
    constexpr unsigned high_surrogate = 0xD800;
    constexpr unsigned low_surrogate = 0xDC00;

    bool pair_is_open = false;
    for (const wchar_t unit : text) {
        const unsigned kind = static_cast<unsigned>(unit) & surrogate_mask;
        if (unit == L'\0' || (kind == low_surrogate) != pair_is_open) {
            return false;
        }
        pair_is_open = kind == high_surrogate;
    }
    return !pair_is_open;
}

std::wstring decode_path(std::string_view path, wchar_t separator) {
    std::wstring decoded = utf8_to_utf16(path);
    if (!is_spellable(decoded)) {
        return {};
    }
    std::replace(decoded.begin(), decoded.end(), separator == L'/' ? L'\\' : L'/', separator);
    return decoded;
}

bool is_usable_path(std::string_view path) {
    try {
        return is_spellable(utf8_to_utf16(path));
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace platform
