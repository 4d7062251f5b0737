#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kova/kova.h"

namespace KOVA {

/// Sets `xml` to the document that describes these media of the sync catalog, each by the top of its version
/// stack. An item that the catalog lacks is a conflict without local data, and no deletion at all.
/// Throws, with only the opening text in `xml`, when the open catalog cannot be read.
error_code write_conflict_xml(const std::vector<int>& conflict_ids, const std::vector<int>& deleted_ids,
                              std::string_view online_folder, std::string& xml);

}  // namespace KOVA
