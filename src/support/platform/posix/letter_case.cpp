#include "support/platform/letter_case.h"

#include <clocale>
#include <cwctype>
#include <memory>
#include <type_traits>

namespace platform {
namespace {

wchar_t lower_beyond_ascii(wchar_t unit) {
    static const std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)> unicode(
        ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr), ::freelocale);
    return unicode ? static_cast<wchar_t>(::towlower_l(static_cast<std::wint_t>(unit), unicode.get())) : unit;
}

}  // namespace

std::wstring to_lower(std::wstring text) {
    for (wchar_t* unit = text.data(); *unit != L'\0'; ++unit) {
        if (*unit >= L'A' && *unit <= L'Z') {
            *unit += L'a' - L'A';
        } else if (*unit > 0x7F) {
            *unit = lower_beyond_ascii(*unit);
        }
    }
    return text;
}

}  // namespace platform
