#pragma once

#include <vector>

#include "catalog/model/tag.h"

// Tags are moved in three steps: begin a change on their namespace, call set_children as often as needed, and
// finish, which makes sure that no tag was lost on the way. No tag can be created or removed in between.
// The change belongs to the connection; a commit or a rollback does not end it.

namespace kest {

/// Replaces a change that is open.
void begin_tag_hierarchy_change(const connection_handle& handle, const custom_tag_namespace& tag_namespace);

/// Throws std::logic_error, and leaves the change open, when the namespace has lost or gained a tag.
void finish_tag_hierarchy_change(const connection_handle& handle);

bool in_tag_hierarchy_change(const connection_handle& handle);

/// Whether the tag was in the namespace of the open change when that began.
bool is_part_of_tag_hierarchy_change(const connection_handle& handle, long tag_id);

/// The namespace of the open change, or an invalid one.
custom_tag_namespace get_tag_hierarchy_namespace(const connection_handle& handle);

/// The number of these tags and of all their descendants.
int count_tags(const std::vector<tag>& tags);

}  // namespace kest
