#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The types that a cell can hold beside those of the language and of Boost.

namespace dbl {

/// Text for a column of fixed width. `length` is the column's width, not the text's.
template <class Text>
struct fixed_text {
    int length = 0;
    Text text;

    bool operator==(const fixed_text&) const = default;
};

using fixed_string = fixed_text<std::string>;
using fixed_wstring = fixed_text<std::wstring>;

/// The type of a column whose values the layer hands out.
struct auto_id {
    std::int32_t value = 0;

    bool operator==(const auto_id&) const = default;
};

struct guid {
    std::string text;

    bool operator==(const guid&) const = default;
};

using blob = std::vector<unsigned char>;

}  // namespace dbl
