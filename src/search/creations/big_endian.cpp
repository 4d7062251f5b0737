/*
 * Reads and writes the big-endian fields of a creation file on top of two integer templates. Text
 * and blobs put a 32-bit byte count before their data. Readers report failure through the stream's
 * state, so callers must check it before using a result.
 */
#include "search/creations/big_endian.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <boost/endian/buffers.hpp>
#include <boost/numeric/conversion/cast.hpp>

namespace kest_util {
namespace {

template <class Integer>
using big_endian = boost::endian::endian_buffer<boost::endian::order::big, Integer, 8 * sizeof(Integer)>;

template <class Integer>
void write_integer(std::ostream& out, Integer value) {
    const big_endian<Integer> field(value);
    out.write(reinterpret_cast<const char*>(field.data()), sizeof field);
}

template <class Integer>
Integer read_integer(std::istream& in) {
    big_endian<Integer> field(0);
    // A failed read gives 0, which could just as well be a stored value.
    return in.read(reinterpret_cast<char*>(field.data()), sizeof field) ? field.value() : 0;
}

void write_length(std::ostream& out, std::size_t length) {
    // numeric_cast throws when the length does not fit in 32 bits, before any byte is written.
    write_integer(out, boost::numeric_cast<std::uint32_t>(length));
}

}  // namespace

void write_int32_be(std::ostream& out, std::int32_t value) {
    write_integer(out, value);
}

std::int32_t read_int32_be(std::istream& in) {
    return read_integer<std::int32_t>(in);
}

void write_int64_be(std::ostream& out, std::int64_t value) {
    write_integer(out, value);
}

std::int64_t read_int64_be(std::istream& in) {
    return read_integer<std::int64_t>(in);
}

void write_wstring_be(std::ostream& out, std::wstring_view text) {
    // The count is in bytes, not characters: "Hi" becomes 00 00 00 04 00 48 00 69.
    write_length(out, 2 * text.size());
    for (const wchar_t unit : text) {
        write_integer(out, static_cast<std::uint16_t>(unit));
    }
}

std::wstring read_wstring_be(std::istream& in) {
    const auto length = read_integer<std::uint32_t>(in);
    if (length % 2 != 0) {
        in.setstate(std::ios::failbit);
    }
    std::wstring text;
    while (in && text.size() < length / 2) {
        text += static_cast<wchar_t>(read_integer<std::uint16_t>(in));
    }
    // A read that fails midway has already added a zero unit, so the partial text is dropped.
    return in ? text : std::wstring();
}

void write_blob(std::ostream& out, const dbl::blob& bytes) {
    write_length(out, bytes.size());
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

dbl::blob read_blob(std::istream& in) {
    constexpr std::size_t step = 4096;
    const std::size_t length = read_integer<std::uint32_t>(in);
    dbl::blob bytes;
    while (bytes.size() < length) {
        const std::size_t have = bytes.size();
        // A length of 10000 is read in steps of 4096, 4096 and 1808, so a length larger than the
        // data fails before the whole buffer is allocated.
        bytes.resize(have + std::min(step, length - have));
        if (!in.read(reinterpret_cast<char*>(&bytes[have]),
                     static_cast<std::streamsize>(bytes.size() - have))) {
            return {};
        }
    }
    return bytes;
}

}  // namespace kest_util
