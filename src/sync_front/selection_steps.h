#pragma once

#include <optional>

#include "catalog/store/connection_handle.h"
#include "sync_front/online_xml.h"
#include "sync_front/selection_entry.h"

// The writes of an album selection. Each commits a catalog transaction of its own, or throws and has changed
// nothing in the catalog.

namespace KOVA {

/// Creates the entry's album or group under that tag, or else at the top of the albums. Returns its id.
long create_album(const kest::connection_handle& catalog, const selection_entry& entry,
                  std::optional<long> parent_id);

/// Marks the entry's tag for sync, and then tells the sync library which online album belongs to it. An
/// online album that is read-only passes its sharing flags on to the tag. Throws when there is no such tag,
/// and when the sync library refuses the link; the mark then stays.
void mark_album(const kest::connection_handle& catalog, const selection_entry& entry,
                const online_album_map& online_albums);

/// Does nothing when there is no such tag.
void unmark_album(const kest::connection_handle& catalog, long tag_id);

}  // namespace KOVA
