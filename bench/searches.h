#pragma once

#include <string>
#include <vector>

#include "sample_catalog.h"
#include "search/search_criteria.h"

namespace bench {

struct search_case {
    std::string name;
    kest_util::search_criteria criteria;
};

/// A search of every type, criterion and condition kind, each of which finds something among the sample's
/// media. That for all photos has the empty query, which cannot be run. Writes the files of the sample's
/// slide shows beside the catalog.
std::vector<search_case> every_search(const kest::connection_handle& catalog, const landmarks& known);

}  // namespace bench
