#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace KOVA {

/// The value has its references resolved, and ends with a NUL.
struct xml_attribute {
    std::string_view name;
    const char* value;
};

/// An element's attributes in the order of the text. They last until its handler returns.
using xml_attributes = std::span<const xml_attribute>;

/// Calls the handlers for every start tag and end tag; what the elements are called matters to none of our
/// readers. False when the text is not well-formed, after the calls for all that precedes the fault.
/// What a handler throws stops the parser, and is thrown again once that has returned.
bool read_xml(
    std::string_view text, const std::function<void(xml_attributes)>& on_start,
    const std::function<void()>& on_end = [] {});

}  // namespace KOVA
