#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/tag.h"

// The tags that every catalog has, and finding or creating a tag by its exact name. A tag that is found is
// taken whatever its kind. Creating needs an open catalog transaction.

namespace kest_util {

/// What the user sees, in the user's language: the people category, two tags under it, the categories of
/// places, events and other tags, and the QR code tag.
using default_tag_names = std::array<std::string, 7>;

// Just outside the ranges of a real position.
inline constexpr double no_longitude = -181.0;
inline constexpr double no_latitude = -91.0;

kest::custom_tag_namespace create_or_load_ns(const kest::connection_handle& handle, std::string_view name);
kest::tag create_or_load_child_tag(const kest::custom_tag_namespace& parent, std::string_view name,
                                   const kest::tag_type_t& type);
kest::tag create_or_load_child_tag_by_query(const kest::tag& parent, std::string_view name,
                                            const kest::tag_type_t& type);

/// The built-in namespaces, the hidden and the rejected-face tag, and on request the default user tags.
void create_builtin_tags(const kest::connection_handle& handle, bool with_default_user_tags,
                         const default_tag_names& names);

void set_no_location(const kest::connection_handle& handle, const std::vector<long>& tag_ids);
bool tag_name_equals(const kest::tag& tag, std::string_view name);

/// True for a tag that the user puts on media by hand: a keyword, an album or the hidden tag.
bool is_user_or_album_tag(const kest::tag& tag);

}  // namespace kest_util
