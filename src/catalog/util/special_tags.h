#pragma once

#include <string_view>
#include <vector>

#include "catalog/model/tag.h"

namespace kest_util {

// The one tag of its namespace. Both throw std::runtime_error when there is none, or more than one.
kest::tag load_hidden_tag(const kest::connection_handle& handle);
kest::tag load_rejected_face_tag(const kest::connection_handle& handle);

/// The id of the smart album of that name. Creating it needs an open catalog transaction.
long create_or_load_smart_collection_tag(const kest::connection_handle& handle, std::string_view name);

/// Each id followed by those of its descendants. Duplicates stay.
std::vector<long> expand_tag_ids_with_descendants(const kest::connection_handle& handle,
                                                  const std::vector<long>& tag_ids);

}  // namespace kest_util
