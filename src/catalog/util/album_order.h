#pragma once

#include <vector>

#include "catalog/model/tag.h"

// Stacks move through an album as a whole: an order is collapsed to the top of each stack, changed, and
// expanded again. An item's media stack goes before its version stack. The album operations take an ordered
// tag and need an open catalog transaction.

namespace kest_util {

using media_ids = std::vector<long>;

/// Each item replaced by the top of its stack, and each result once, where it first appears.
media_ids collapse_to_first_stack_media(const kest::connection_handle& handle, const media_ids& items);

/// The same for version stacks alone.
media_ids collapse_to_first_version_stack_media(const kest::connection_handle& handle,
                                                const media_ids& items);

/// Each item replaced by all members of its stack.
media_ids expand_to_stack_members(const kest::connection_handle& handle, const media_ids& items);

/// Puts the items, in the given order, into the places that they hold among the album's other items.
/// Throws std::logic_error when one is not in the album.
void reorder_album_media(const kest::tag& album, const media_ids& order);

/// What the album holds already keeps its place.
void append_album_media(const kest::tag& album, const media_ids& items);

/// Adds or moves the item to right behind `anchor`, or to the end when that is not in the album.
/// Nothing moves when the two are in one stack.
void insert_album_media_after(const kest::tag& album, long anchor, long item);

/// Returns all that left the album, in the album's order.
media_ids remove_album_media(const kest::tag& album, const media_ids& items);

}  // namespace kest_util
