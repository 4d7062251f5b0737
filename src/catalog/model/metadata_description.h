#pragma once

#include <string>
#include <string_view>

#include "catalog/store/connection_handle.h"
#include "catalog/store/descriptions.h"

namespace kest {

// The stored names of the two enumerations. Anything unknown is a std::logic_error.
metadata_type metadata_type_from_string(std::string_view name);
std::string metadata_type_to_string(metadata_type type);
metadata_association_type metadata_association_type_from_string(std::string_view name);
std::string metadata_association_type_to_string(metadata_association_type type);

bool metadata_description_id_exists(const connection_handle& handle, long id);
bool metadata_description_identifier_exists(const connection_handle& handle, std::string_view identifier);

/// Needs an open transaction. Throws std::logic_error when the identifier is taken.
metadata_description_t create_metadata_description(const connection_handle& handle,
                                                   std::string_view identifier, metadata_type data_type,
                                                   metadata_association_type association_type,
                                                   bool can_have_multiple_items);

// Through the connection's caches. A description that does not exist is a std::runtime_error.
metadata_description_t get_metadata_description(const connection_handle& handle, long id);
metadata_description_t get_metadata_description_by_identifier(const connection_handle& handle,
                                                              std::string_view identifier);

// The same, past the caches.
metadata_description_t load_metadata_description(const connection_handle& handle, long id);
metadata_description_t load_metadata_description_by_identifier(const connection_handle& handle,
                                                               std::string_view identifier);

}  // namespace kest
