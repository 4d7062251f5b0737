#pragma once

#include <string>
#include <string_view>

// What both systems take a path to mean. It is judged once decoded, since an overlong form can spell a NUL
// or a separator.

namespace platform {

/// False when the text holds a NUL, at which the system would cut it short, or half a surrogate pair, which
/// has no UTF-8 form.
bool is_spellable(std::wstring_view text);

/// The path in UTF-16 with all its separators turned into the given one. A path that is not spellable
/// becomes the empty path, which every system call refuses. Throws what utf8_to_utf16 throws.
std::wstring decode_path(std::string_view path, wchar_t separator);

/// True when the path can be decoded and is spellable.
bool is_usable_path(std::string_view path);

}  // namespace platform
