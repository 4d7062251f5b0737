#pragma once

#include <string>
#include <string_view>

#include "kova/kova.h"

// The sync options as one line of XML.

namespace KOVA {

inline constexpr std::string_view default_prefs_text =
    "<syncon value = \"false\">"
    "<newalbumssyncauto value= \"true\" servertime =\"\"/>"
    "<askbeforedelete value =\"true\"/>"
    "<resolveconflictsauto value = \"false\"/>"
    "<restrictfilesize value=\"\" selected = \"false\"/>"
    "<syncallselection value = \"true\"/>"
    "<downloadlocationpath value = \"\"/>"
    "</syncon>";

/// What default_prefs_text says.
SyncPrefs default_prefs() noexcept;

/// Goes by the order of the elements whose first attribute is "value", not by their names. An option that
/// the text does not reach, or reaches only after a fault, has its default.
SyncPrefs parse_prefs(std::string_view text);

/// Throws std::invalid_argument when the result would not be well-formed.
std::string format_prefs(const SyncPrefs& prefs);

}  // namespace KOVA
