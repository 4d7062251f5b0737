#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "database/cell_types.h"

// The fields of a creation file, most significant byte first. A field that cannot be read whole fails the
// stream, and no reader allocates ahead of the bytes that are there.

namespace kest_util {

void write_int32_be(std::ostream& out, std::int32_t value);
std::int32_t read_int32_be(std::istream& in);

void write_int64_be(std::ostream& out, std::int64_t value);
std::int64_t read_int64_be(std::istream& in);

// UTF-16 behind its length in bytes. An odd length fails the stream.
void write_wstring_be(std::ostream& out, std::wstring_view text);
std::wstring read_wstring_be(std::istream& in);

// Bytes behind their number.
void write_blob(std::ostream& out, const dbl::blob& bytes);
dbl::blob read_blob(std::istream& in);

}  // namespace kest_util
