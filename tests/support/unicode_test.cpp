#include "support/text/unicode.h"

#include <gtest/gtest.h>

#include "fixtures/throws.h"

namespace {

using namespace std::string_literals;

struct encodings {
    std::string utf8;
    std::wstring utf16;
};

TEST(Unicode, WellFormedTextConvertsBothWays) {
    const encodings cases[] = {
        {"", {}},
        {"a\0\x7F"s, {L'a', 0, 0x7F}},
        {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},
        {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {0xD83D, 0xDE00, 0xDBFF, 0xDFFF}},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(utf8_to_utf16(utf8), utf16);
        EXPECT_EQ(utf16_to_utf8(utf16), utf8);
    }
}

TEST(Unicode, IrregularTextThatCanBeReadPasses) {
    const encodings cases[] = {
        {"\xC3\x41", {0xC1}},
        {"\xC0\x80", std::wstring(1, 0)},
        {"\xED\xA0\x80", {0xD800}},
        {"\xFD\xBF\xBF\xBF\xBF\xBF", {0xD7BF, 0xDFFF}},
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(utf8_to_utf16(utf8), utf16);
    }
    EXPECT_EQ(utf16_to_utf8(std::wstring{0xD800, 0x41}), "\xE2\x91\x81");
}

TEST(Unicode, UnreadableTextIsRefusedWithItsReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", "unicode: ill-defined utf8 (< 192)"},
        {"a\xFE", "unicode: ill-defined utf8 (>= 254)"},
        {"\xC3", "unicode: utf32 conversion ran out of input"},
        {"\xE2\x82", "unicode: utf32 conversion ran out of input"},
    };
    for (const auto& refused : cases) {
        EXPECT_THROW_TEXT(utf8_to_utf16(refused.first), std::runtime_error, refused.second);
    }
    EXPECT_THROW_TEXT(utf16_to_utf8(std::wstring(1, 0xDC00)), std::runtime_error,
                      "unicode: utf16 low surrogate found without high surrogate");
    EXPECT_THROW_TEXT(utf16_to_utf8(std::wstring(1, 0xD800)), std::runtime_error,
                      "unicode: utf16 high surrogate found without low surrogate");
}

}  // namespace
