/*
 * Builds XML text by appending to a string that the caller owns. For a text attribute, the value
 * is first tested for being printable ASCII, repaired when it is not, and then passed through
 * append_escaped_xml between two quotes. A number goes in directly, as decimal text has nothing to
 * escape.
 */
#include "sync_front/xml_writer.h"

#include <algorithm>

#include <boost/locale/utf.hpp>

#include "support/text/concat.h"
#include "sync_front/number_text.h"

namespace KOVA {
namespace {

namespace utf = boost::locale::utf;

/// Empty for a byte that stands for itself.
constexpr std::string_view reference_for(char byte) {
    // clang-format off
    switch (byte) {
        case '<':  return "&lt;";
        case '>':  return "&gt;";
        case '"':  return "&quot;";
        case '\'': return "&#39;";
        case '&':  return "&amp;";
        default:   return {};
    }
    // clang-format on
}

// Surrogates and values past U+10FFFF are not tested here, as repaired() rules them out with
// is_valid_codepoint before it asks.
bool can_xml_hold(utf::code_point character) {
    return character >= ' ' ? character != 0xFFFE && character != 0xFFFF
                            : character == '\t' || character == '\n' || character == '\r';
}

/// With U+FFFD for each character that XML cannot hold, and for each byte that is part of no character.
std::string repaired(std::string_view value) {
    std::string text;
    for (auto next = value.begin(); next != value.end();) {
        const auto start = next;
        const utf::code_point character = utf::utf_traits<char>::decode(next, value.end());
        const bool is_character = utf::is_valid_codepoint(character);
        // A failed decode may have moved next past good bytes, so the loop resumes one byte after
        // the start. For the byte 0xC3 followed by 'A', this gives U+FFFD and then 'A'; otherwise
        // the 'A' would be lost.
        next = is_character ? next : start + 1;
        text += is_character && can_xml_hold(character) ? std::string_view(start, next) : "\uFFFD";
    }
    return text;
}

}  // namespace

void append_escaped_xml(std::string_view value, std::string& xml) {
    // Everything before this index is already in the output, so a run without special characters
    // is copied in one piece. For "a<b", the step at i = 1 appends "a" and "&lt;" and sets this to
    // 2, and the last line adds "b".
    std::size_t written = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (const std::string_view reference = reference_for(value[i]); !reference.empty()) {
            lmg_util::append(xml, value.substr(written, i - written), reference);
            written = i + 1;
        }
    }
    xml += value.substr(written);
}

void append_attribute(std::string_view lead_in, std::string_view value, std::string& xml) {
    // Bytes from 0x80 up fail this test whether char is signed (below the space) or unsigned
    // (above '~'). Tabs and line breaks fail it too, but repaired() keeps them.
    const bool is_plain = std::ranges::all_of(value, [](char byte) { return byte >= ' ' && byte <= '~'; });
    xml.append(lead_in) += '"';
    // The repaired string is a temporary that lasts until the end of this statement, which is long
    // enough for the view into it.
    append_escaped_xml(is_plain ? value : repaired(value), xml);
    xml += '"';
}

void append_attribute(std::string_view lead_in, long value, std::string& xml) {
    xml.append(lead_in) += '"';
    xml.append(int_to_string(value)) += '"';
}

}  // namespace KOVA
