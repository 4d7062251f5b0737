#include "support/text/unicode.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr char32_t first_high_surrogate = 0xD800;
constexpr char32_t first_low_surrogate = 0xDC00;
constexpr char32_t last_low_surrogate = 0xDFFF;
constexpr char32_t first_supplementary = 0x10000;

/// Takes the first element off the text, as an unsigned `Unit`.
template <class Unit, class Char>
Unit take(std::basic_string_view<Char>& text) {
    const auto unit = static_cast<Unit>(text.front());
    text.remove_prefix(1);
    return unit;
}

char32_t read_utf8(std::string_view& text) {
    const auto lead = take<std::uint8_t>(text);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1) {
        throw std::runtime_error("unicode: ill-defined utf8 (< 192)");
    }
    if (length > 6) {
        throw std::runtime_error("unicode: ill-defined utf8 (>= 254)");
    }
    char32_t code_point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty()) {
            throw std::runtime_error("unicode: utf32 conversion ran out of input");
        }
        code_point = (code_point << 6) | (take<std::uint8_t>(text) & 0x7FU);
    }
    return code_point;
}

char32_t read_utf16(std::wstring_view& text) {
    const char32_t unit = take<std::uint16_t>(text);
    if (unit < first_high_surrogate || unit > last_low_surrogate) {
        return unit;
    }
    if (unit >= first_low_surrogate) {
        throw std::runtime_error("unicode: utf16 low surrogate found without high surrogate");
    }
    if (text.empty()) {
        throw std::runtime_error("unicode: utf16 high surrogate found without low surrogate");
    }
    const char32_t next = take<std::uint16_t>(text);
    return first_supplementary + ((unit - first_high_surrogate) << 10) + next - first_low_surrogate;
}

void write_utf16(char32_t code_point, std::wstring& out) {
    if (code_point < first_supplementary) {
        out += static_cast<wchar_t>(code_point);
        return;
    }
    const char32_t offset = code_point - first_supplementary;
    out += static_cast<wchar_t>((first_high_surrogate + (offset >> 10)) & 0xFFFF);
    out += static_cast<wchar_t>(first_low_surrogate | (offset & 0x3FF));
}

/// Four bytes hold whatever read_utf16 yields.
void write_utf8(char32_t code_point, std::string& out) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
        return;
    }
    const int following = code_point < 0x800 ? 1 : code_point < first_supplementary ? 2 : 3;
    out += static_cast<char>((0xFF80U >> following) | (code_point >> (6 * following)));
    for (int group = following - 1; group >= 0; --group) {
        out += static_cast<char>(0x80 | ((code_point >> (6 * group)) & 0x3F));
    }
}

}  // namespace

std::wstring utf8_to_utf16(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    while (!text.empty()) {
        write_utf16(read_utf8(text), out);
    }
    return out;
}

std::string utf16_to_utf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        write_utf8(read_utf16(text), out);
    }
    return out;
}
