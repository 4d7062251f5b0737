#pragma once

#include <string>

#include "catalog/store/query.h"
#include "search/advanced/advanced_metadata_search.h"

namespace kest_util {

/// Terms of an unknown kind are passed over, and a search without other terms matches nothing.
/// Throws boost::bad_lexical_cast for a text that is not the number that its kind needs, and
/// std::out_of_range for a choice outside its value list; see search_implementer::query_builder for the rest.
kest::query_t build_advanced_metadata_query(const kest::connection_handle& handle,
                                            const advanced_metadata_search& search,
                                            const std::string& id_table);

}  // namespace kest_util
