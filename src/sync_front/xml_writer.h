#pragma once

#include <string>
#include <string_view>

// Hosts take our documents byte for byte, odd spacing included, so they are written from literal pieces.

namespace KOVA {

/// Appends the value with references in place of the five characters that are special in XML.
void append_escaped_xml(std::string_view value, std::string& xml);

// Append the lead-in as it is, then the value, escaped or in decimal, between double quotes. What XML
// cannot hold (most control characters, invalid UTF-8, U+FFFE and U+FFFF) becomes U+FFFD.
void append_attribute(std::string_view lead_in, std::string_view value, std::string& xml);
void append_attribute(std::string_view lead_in, long value, std::string& xml);

}  // namespace KOVA
