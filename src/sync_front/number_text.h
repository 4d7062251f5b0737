#pragma once

#include <optional>
#include <string>

// Whole numbers of 32 bits as text, whatever the host's locale. The readers allow leading blanks and a sign,
// and none of them wraps around.

namespace KOVA {

std::string int_to_string(long value);

/// The decimal number that the text begins with, or 0. One that does not fit is the nearest that does.
long leading_int(const char* text);

/// Nothing unless the whole text is a decimal number that fits.
std::optional<long> exact_int(const char* text);

/// As leading_int, but "0x" begins a hexadecimal number and "0" an octal one. `read_to_end` tells whether
/// there was a text, which may be null or empty, and nothing in it but the number.
long string_to_int(const char* text, bool& read_to_end);

}  // namespace KOVA
