#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 everywhere but at a Windows call. A std::wstring holds one UTF-16 unit per element, also
// where wchar_t is wider.
//
// Both conversions are lenient, because stored names depend on it: overlong forms, encoded surrogates and
// malformed continuations pass. What cannot be read at all is a std::runtime_error that begins "unicode: ".

std::wstring utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::wstring_view text);
