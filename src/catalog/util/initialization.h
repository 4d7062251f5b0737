#pragma once

#include "catalog/util/builtin_tags.h"

// What turns a file with the catalog's tables into a catalog that the photo manager can work with.
// The writes need an open catalog transaction.

namespace kest_util {

inline constexpr int current_initialize_revision = 19;
inline constexpr int invalid_initialize_revision = -1;

/// Creates what is missing of the standard descriptions and the built-in tags, unless the catalog has the
/// current revision. Only a catalog that never had a revision gets the default user tags.
void initialize_catalog(const kest::connection_handle& handle, const default_tag_names& names);

/// Also gives the catalog its GUID, when it has none.
void create_standard_metadata_descriptions(const kest::connection_handle& handle);

/// 0 before the first initialisation.
int get_initialize_revision(const kest::connection_handle& handle);
bool is_catalog_initialized(const kest::connection_handle& handle);

/// Has the next initialize_catalog do its work again.
void invalidate_initialize_revision(const kest::connection_handle& handle);

}  // namespace kest_util
