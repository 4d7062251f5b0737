#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace lmg_util {

/// boost::lexical_cast, with its error, for text that is stored: the decimal mark and the grouping of a
/// locale that the host may have set play no part.
template <class Number>
Number parse_number(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Number));
    }
    return number;
}

}  // namespace lmg_util
