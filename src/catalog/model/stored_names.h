#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace kest {

/// The names under which an enumeration is stored, in the order of its values from 0.
template <class Enum, std::size_t Count>
struct stored_names {
    std::array<std::string_view, Count> names;

    std::optional<std::string_view> name_of(Enum value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < Count ? std::optional(names[index]) : std::nullopt;
    }

    std::optional<Enum> value_of(std::string_view name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        return found != names.end() ? std::optional(static_cast<Enum>(found - names.begin())) : std::nullopt;
    }
};

/// What was found; otherwise throws an `Error` made from the arguments.
template <class Error, class T, class... Arguments>
T value_or_throw(std::optional<T> found, const Arguments&... arguments) {
    if (!found) {
        throw Error(arguments...);
    }
    return *found;
}

}  // namespace kest
