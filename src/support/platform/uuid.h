#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The 16 bytes of a GUID, laid out as on Windows. All zero stands for none.
struct guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    bool operator==(const guid&) const = default;
};

/// A new GUID, or all zero when the system cannot make one.
guid create_guid();

/// Lower-case hexadecimal digits in groups of 8-4-4-4-12, without braces.
std::string guid_to_string(const guid& value);

/// Reads that form in either case; any other text gives all zero. Throws what utf8_to_utf16 throws.
guid guid_from_string(std::string_view text);

}  // namespace platform
