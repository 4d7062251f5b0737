#pragma once

#include <string>

#include "catalog/store/query.h"
#include "search/simple/simple_searches.h"

// The queries of the simple searches; see search_implementer::query_builder. A tag, namespace, description or
// creation that a builder looks up and does not find is the error of that lookup.

namespace kest_util {

/// The empty query: nothing restricts the candidates.
kest::query_t build_all_photos_query(const kest::connection_handle& handle, const all_photos_search& search,
                                     const std::string& id_table);

kest::query_t build_user_tag_query(const kest::connection_handle& handle, const user_tag_search& search,
                                   const std::string& id_table);

/// Asks for any of the required tags instead of all. With fewer than two it is the empty query.
kest::query_t build_user_tag_any_query(const kest::connection_handle& handle, const user_tag_search& search,
                                       const std::string& id_table);

kest::query_t build_metadata_string_query(const kest::connection_handle& handle,
                                          const simple_metadata_string_search& search,
                                          const std::string& id_table);
kest::query_t build_filename_query(const kest::connection_handle& handle, const filename_search& search,
                                   const std::string& id_table);
kest::query_t build_not_tagged_query(const kest::connection_handle& handle, const not_tagged_search& search,
                                     const std::string& id_table);
kest::query_t build_media_has_metadata_query(const kest::connection_handle& handle,
                                             const media_has_metadata_search& search,
                                             const std::string& id_table);
kest::query_t build_media_stacks_query(const kest::connection_handle& handle,
                                       const all_media_stacks_search& search, const std::string& id_table);
kest::query_t build_version_stacks_query(const kest::connection_handle& handle,
                                         const all_version_stacks_search& search,
                                         const std::string& id_table);
kest::query_t build_history_tag_query(const kest::connection_handle& handle, const history_tag_search& search,
                                      const std::string& id_table);

/// Reads the creations' files, passing over those that it cannot read. The top of a version stack stands for
/// its members. When no file lists any media, nothing matches and the result is the empty query.
kest::query_t build_creation_usage_query(const kest::connection_handle& handle,
                                         const creation_usage_search& search, const std::string& id_table);

kest::query_t build_calendar_day_query(const kest::connection_handle& handle,
                                       const calendar_day_search& search, const std::string& id_table);
kest::query_t build_unknown_date_query(const kest::connection_handle& handle,
                                       const unknown_date_search& search, const std::string& id_table);

}  // namespace kest_util
