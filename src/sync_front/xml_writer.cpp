#include "sync_front/xml_writer.h"

#include <boost/locale/utf.hpp>

#include "support/text/concat.h"
#include "sync_front/number_text.h"

namespace KOVA {
namespace {

namespace utf = boost::locale::utf;

bool can_xml_hold(utf::code_point character) {
    return character >= ' ' ? character != 0xFFFE && character != 0xFFFF
                            : character == '\t' || character == '\n' || character == '\r';
}

/// Appends the value escaped, with U+FFFD for each character that XML cannot hold and each byte of no
/// character.
void append_repaired(std::string_view value, std::string& xml) {
    auto unwritten = value.begin();
    for (auto next = value.begin(); next != value.end();) {
        const auto start = next;
        const utf::code_point character = utf::utf_traits<char>::decode(next, value.end());
        const bool is_character = utf::is_valid_codepoint(character);
        if (!is_character || !can_xml_hold(character)) {
            append_escaped_xml({unwritten, start}, xml);
            xml += "\uFFFD";
            unwritten = next = is_character ? next : start + 1;
        }
    }
    append_escaped_xml({unwritten, value.end()}, xml);
}

}  // namespace

void append_escaped_xml(std::string_view value, std::string& xml) {
    for (const char byte : value) {
        // clang-format off
        switch (byte) {
            case '<':  xml += "&lt;";   break;
            case '>':  xml += "&gt;";   break;
            case '"':  xml += "&quot;"; break;
            case '\'': xml += "&#39;";  break;
            case '&':  xml += "&amp;";  break;
            default:   xml += byte;
        }
        // clang-format on
    }
}

void append_attribute(std::string_view lead_in, std::string_view value, std::string& xml) {
    lmg_util::append(xml, lead_in, "\"");
    append_repaired(value, xml);
    xml += '"';
}

void append_attribute(std::string_view lead_in, long value, std::string& xml) {
    append_attribute(lead_in, int_to_string(value), xml);
}

}  // namespace KOVA
