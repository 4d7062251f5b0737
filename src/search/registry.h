#pragma once

#include <map>
#include <string>

#include <boost/function.hpp>

#include "catalog/store/query.h"
#include "search/search_criteria.h"

// The operations of each search type, by its code. Nothing here is locked: register_search_types must have
// returned before a second thread comes.

namespace kest_util {

/// Each operation throws boost::bad_any_cast when it is given a search of another type.
struct search_implementer {
    /// Builds, and does not run, the query for those candidates that the search selects. The candidates are
    /// the column "id" of a table of their own, such as a kest::id_table. Throws std::invalid_argument when
    /// that table's name is no plain identifier, and std::length_error for more than max_conditions.
    using query_builder = boost::function<kest::query_t(const kest::connection_handle&,
                                                        const search_criteria&, const std::string& id_table)>;

    boost::function<bool(const boost::any&, const boost::any&)> equal;
    boost::function<std::string(const search_criteria&)> to_string;
    boost::function<unsigned(const std::string& text, unsigned position, search_criteria& out)> from_string;
    query_builder make_query;

    /// The near misses, where the type has such a thing; otherwise the empty query.
    query_builder make_query_alt;
};

std::map<int, search_implementer>& search_implementers();

/// Throws std::runtime_error for a code that is not registered, as the next two functions do.
search_implementer find_search_implementer(int code);

std::string serialize_search_criteria(const search_criteria& criteria);

/// Returns the position behind the search. Damaged text throws and leaves the target as it was.
unsigned deserialize_search_criteria(search_criteria& target, const std::string& text, unsigned position);

/// What register_search_types leaves behind.
struct registration_state {
    bool registered = false;
    int setting = 1;
};

registration_state& search_registration();

inline bool search_types_registered() {
    return search_registration().registered;
}

inline int search_registration_value() {
    return search_registration().setting;
}

inline bool video_kind_includes_web_player() {
    return search_registration_value() == 0;
}

}  // namespace kest_util
