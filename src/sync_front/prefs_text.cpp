#include "sync_front/prefs_text.h"

#include <cstring>
#include <stdexcept>

#include <boost/algorithm/string/replace.hpp>

#include "support/text/concat.h"
#include "sync_front/number_text.h"
#include "sync_front/xml_reader.h"
#include "sync_front/xml_writer.h"

namespace KOVA {
namespace {

bool is_true(std::string_view value) {
    return value == "true";
}

/// `counter` is the number, from 1, of the option that comes next.
void on_syncon_element(xml_attributes attributes, int& counter, SyncPrefs& prefs) {
    if (attributes.empty() || attributes[0].name != "value") {
        return;
    }
    const char* const first = attributes[0].value;
    const char* const second = attributes.size() > 1 ? attributes[1].value : "";
    switch (counter) {
        case 1:
            prefs.syncOn = is_true(first);
            break;
        case 2:
            prefs.newAlbumsSyncAuto = is_true(first);
            prefs.serverTime = second;
            break;
        case 3:
            prefs.askBeforeDelete = is_true(first);
            break;
        case 4:
            prefs.resolveConflictsAuto = is_true(first);
            break;
        case 5:
            prefs.restrictFileSizeValue = static_cast<std::int32_t>(leading_int(first));
            prefs.restrictFileSize = is_true(second);
            break;
        case 6:
            prefs.syncAllSelection = is_true(first);
            break;
        case 7:
            prefs.downloadLocationPath = first;
            break;
        default:
            return;
    }
    ++counter;
}

/// A host may hand over a flag that it never set, so the byte is looked at and not trusted to be a bool.
std::string_view flag_text(const bool& flag) {
    unsigned char byte = 0;
    std::memcpy(&byte, &flag, 1);
    return byte == 1 ? "true" : "false";
}

/// A line end would cut the file short for its reader, and the parser would make a blank of a tab.
std::string one_line_text(std::string_view value) {
    std::string text;
    append_escaped_xml(value, text);
    boost::replace_all(text, "\t", "&#9;");
    boost::replace_all(text, "\n", "&#10;");
    boost::replace_all(text, "\r", "&#13;");
    return text;
}

}  // namespace

SyncPrefs default_prefs() noexcept {
    SyncPrefs prefs;
    prefs.newAlbumsSyncAuto = prefs.askBeforeDelete = prefs.syncAllSelection = true;
    return prefs;
}

SyncPrefs parse_prefs(std::string_view text) {
    SyncPrefs prefs = default_prefs();
    int counter = 1;
    read_xml(text, [&](xml_attributes attributes) { on_syncon_element(attributes, counter, prefs); });
    return prefs;
}

std::string format_prefs(const SyncPrefs& prefs) {
    // clang-format off
    std::string text = lmg_util::concat(
        "<syncon value = \"", flag_text(prefs.syncOn), "\">",
        "<newalbumssyncauto value= \"", flag_text(prefs.newAlbumsSyncAuto),
            "\" servertime = \"", one_line_text(prefs.serverTime), "\"/>",
        "<askbeforedelete value = \"", flag_text(prefs.askBeforeDelete), "\"/>",
        "<resolveconflictsauto value = \"", flag_text(prefs.resolveConflictsAuto), "\"/>",
        "<restrictfilesize value= \"", int_to_string(prefs.restrictFileSizeValue),
            "\" selected =\"", flag_text(prefs.restrictFileSize), "\"/>",
        "<syncallselection value = \"", flag_text(prefs.syncAllSelection), "\"/>",
        "<downloadlocationpath value = \"", one_line_text(prefs.downloadLocationPath), "\"/>",
        "</syncon>");
    // clang-format on
    if (!read_xml(text, [](xml_attributes) {})) {
        throw std::invalid_argument("An option holds a text that XML cannot.");
    }
    return text;
}

}  // namespace KOVA
