#include "sync_front/xml_writer.h"

#include "support/text/concat.h"
#include "sync_front/number_text.h"

namespace KOVA {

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
    append_escaped_xml(value, xml);
    xml += '"';
}

void append_attribute(std::string_view lead_in, long value, std::string& xml) {
    append_attribute(lead_in, int_to_string(value), xml);
}

}  // namespace KOVA
