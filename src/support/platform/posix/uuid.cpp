#include "support/platform/uuid.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>

#include <unistd.h>

#include "support/text/unicode.h"

namespace platform {
namespace {

constexpr std::string_view text_form = "00000000-0000-0000-0000-000000000000";

bool has_text_form(std::wstring_view text) {
    return std::equal(
        text.begin(), text.end(), text_form.begin(), text_form.end(), [](wchar_t given, char wanted) {
            return wanted == '-' ? given == L'-' : std::iswxdigit(static_cast<std::wint_t>(given)) != 0;
        });
}

}  // namespace

guid create_guid() {
    guid value;
    if (::getentropy(&value, sizeof value) != 0) {
        return {};
    }
    // The version and variant bits of a random UUID.
    value.data3 = (value.data3 & 0x0FFF) | 0x4000;
    value.data4[0] = (value.data4[0] & 0x3F) | 0x80;
    return value;
}

std::string guid_to_string(const guid& value) {
    const auto& tail = value.data4;
    std::string text(text_form);
    std::snprintf(text.data(), text.size() + 1, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  value.data1, value.data2, value.data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5],
                  tail[6], tail[7]);
    return text;
}

guid guid_from_string(std::string_view text) {
    const std::wstring decoded = utf8_to_utf16(text);
    guid value;
    if (has_text_form(decoded)) {
        auto& tail = value.data4;
        std::swscanf(decoded.c_str(), L"%8x-%4hx-%4hx-%2hhx%2hhx-%2hhx%2hhx%2hhx%2hhx%2hhx%2hhx",
                     &value.data1, &value.data2, &value.data3, &tail[0], &tail[1], &tail[2], &tail[3],
                     &tail[4], &tail[5], &tail[6], &tail[7]);
    }
    return value;
}

}  // namespace platform
