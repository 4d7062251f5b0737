#pragma once

#include <string_view>
#include <vector>

#include "catalog/model/metadata_item.h"
#include "catalog/store/connection_handle.h"

// Metadata by identifier. The setters need an open catalog transaction and create a missing description with
// the given type; an existing one keeps its own. The getters throw std::runtime_error when there is no
// description.

namespace kest_util {

kest::metadata_description_t create_or_load_metadata_description(const kest::connection_handle& handle,
                                                                 std::string_view identifier,
                                                                 kest::metadata_type data_type);

/// Overwrites the tag's first value, or adds one.
kest::metadata_item set_tag_metadata(const kest::connection_handle& handle, std::string_view identifier,
                                     kest::metadata_type data_type, long tag_id, dbl::entry_data value);

/// Sets a value of a media item. Where the description allows several, one is added each time.
kest::metadata_item create_media(const kest::connection_handle& handle, std::string_view identifier,
                                 kest::metadata_type data_type, long media_id, dbl::entry_data value);

/// Overwrites the description's first value, or adds one without an owner.
kest::metadata_item set_catalog_metadata(const kest::connection_handle& handle, std::string_view identifier,
                                         kest::metadata_type data_type, dbl::entry_data value);

std::vector<kest::metadata_item> get_tag_metadata(const kest::connection_handle& handle,
                                                  std::string_view identifier, long tag_id);
std::vector<kest::metadata_item> get_media_metadata(const kest::connection_handle& handle,
                                                    std::string_view identifier, long media_id);
std::vector<kest::metadata_item> get_catalog_metadata(const kest::connection_handle& handle,
                                                      std::string_view identifier);

/// The icon's bytes, the media item that it was cut from, and where (see format_crop_rect).
void set_tag_icon(const kest::connection_handle& handle, long tag_id, dbl::blob icon, long media_id,
                  std::string_view crop_rect);

}  // namespace kest_util
