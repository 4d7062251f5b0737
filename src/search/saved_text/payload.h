/*
 * Turns a row of values into one text and back, picking the form of each value from its C++ type
 * at compile time. The text holds neither names nor types, so read_payload must be given the same
 * types in the same order as write_payload. Classes take part through their own to_string and
 * from_string, which lets payloads and sequences nest.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "search/saved_text/forms.h"

// A payload is a row of values, each in the form that belongs to its type. An enumerator is its number, and a
// class writes and reads itself.

namespace kest_util {

template <class Value>
std::string write_value(const Value& value) {
    // Has to precede the arithmetic test, since bool is an arithmetic type too and would come out
    // as "(1)" instead of "(1)1". read_value needs the same order.
    if constexpr (std::is_same_v<Value, bool>) {
        return write_serialized_flag(value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return write_serialized_number(value);
    } else if constexpr (std::is_enum_v<Value>) {
        return write_serialized_number(static_cast<int>(value));
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return write_serialized_string(value);
    } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
        return write_serialized_list(value);
    } else if constexpr (std::is_same_v<Value, boost::posix_time::ptime>) {
        return write_serialized_time(value);
    } else {
        return value.to_string();
    }
}

template <class Value>
unsigned read_value(std::string_view text, unsigned position, Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return read_serialized_flag(text, position, value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return read_serialized_number(text, position, value);
    } else if constexpr (std::is_enum_v<Value>) {
        int number = 0;
        position = read_serialized_number(text, position, number);
        // The braces compile only for an enum whose underlying type holds every int, so an enum
        // based on short can be written but not read here.
        value = Value{number};
        return position;
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return read_serialized_string(text, position, value);
    } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
        return read_serialized_list(text, position, value);
    } else if constexpr (std::is_same_v<Value, boost::posix_time::ptime>) {
        return read_serialized_time(text, position, value);
    } else {
        return value.from_string(text, position);
    }
}

// The values true and 12 give "(1)1(12)". An empty row does not compile, as a fold over + needs at
// least one value.
template <class... Values>
std::string write_payload(const Values&... values) {
    return (write_value(values) + ...);
}

template <class... Values>
unsigned read_payload(std::string_view text, unsigned position, Values&... values) {
    ((position = read_value(text, position, values)), ...);
    // Each read above started where the one before it ended. If one throws, the values before it
    // are already set.
    return position;
}

/// The number of elements, then each of them.
template <class Element>
std::string write_sequence(const std::vector<Element>& elements) {
    // The elements 3 and 7 give "(2)(3)(7)".
    std::string text = write_serialized_number(static_cast<int>(elements.size()));
    for (const Element& element : elements) {
        text += write_value(element);
    }
    return text;
}

/// Appends the elements one by one, so a count that the text does not back reserves nothing.
template <class Element>
unsigned read_sequence(std::string_view text, unsigned position, std::vector<Element>& elements) {
    int count = 0;
    // The loop's first part reads the count and steps over it. A count of zero or less reads no
    // elements.
    for (position = read_serialized_number(text, position, count); count > 0; --count) {
        position = read_value(text, position, elements.emplace_back());
    }
    return position;
}

}  // namespace kest_util
