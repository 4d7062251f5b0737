#pragma once

#include <string>

#include "catalog/store/query.h"
#include "search/smart_text/smart_text_search.h"

namespace kest_util {

/// AND and OR apply strictly from left to right, and NOT to the next criterion. Criteria without an operator
/// between them are joined by AND, operators that join nothing are dropped, and a search without criteria
/// matches nothing. Tag names are looked up now; see search_implementer::query_builder for the rest.
kest::query_t build_smart_text_query(const kest::connection_handle& handle, const smart_text_search& search,
                                     const std::string& id_table);

}  // namespace kest_util
