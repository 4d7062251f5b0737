#pragma once

#include <string_view>

#include "catalog/store/connection_handle.h"
#include "catalog/store/descriptions.h"

// The kinds of rendition. A rendition itself is a kest::media.

namespace kest {

bool rendition_description_id_exists(const connection_handle& handle, long id);
bool rendition_description_identifier_exists(const connection_handle& handle, std::string_view identifier);

/// Needs an open transaction. Throws std::logic_error when the identifier is taken.
rendition_description_t create_rendition_description(const connection_handle& handle,
                                                     std::string_view identifier);

// Through the connection's caches. A description that does not exist is a std::runtime_error.
rendition_description_t get_rendition_description(const connection_handle& handle, long id);
rendition_description_t get_rendition_description_by_identifier(const connection_handle& handle,
                                                                std::string_view identifier);

// The same, past the caches.
rendition_description_t load_rendition_description(const connection_handle& handle, long id);
rendition_description_t load_rendition_description_by_identifier(const connection_handle& handle,
                                                                 std::string_view identifier);

}  // namespace kest
