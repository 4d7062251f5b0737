#pragma once

#include <string_view>

#include "catalog/store/connection_handle.h"
#include "sync_front/online_xml.h"

namespace KOVA {

/// Applies the entries of the selection one by one, each step in a catalog transaction of its own. A selected
/// album that exists only online is created, along with the missing groups around it.
///
/// False when a write failed, a selected album ended without a tag, an entry had too few attributes or the
/// text was not well-formed. All that could be applied has been applied then, too.
bool apply_album_selection(const kest::connection_handle& catalog, std::string_view selection_xml,
                           const online_album_map& online_albums);

}  // namespace KOVA
