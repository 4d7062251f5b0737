#pragma once

#include <string>

#include "catalog/store/connection_handle.h"

namespace KOVA {

/// Appends the element with the item's file name, date, time, size and pixels; a value that is missing or
/// unusable is empty. False, with nothing appended, when that is so of the item itself. Throws when the
/// catalog cannot be read.
bool append_local_data_xml(const kest::connection_handle& catalog, long media_id, std::string& xml);

}  // namespace KOVA
