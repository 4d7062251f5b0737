/*
 * Adapts each search class and its query builders to the untyped search_implementer, and names one
 * registration step for each type. The registered functions take the concrete class out of the
 * search_criteria, so the registry and its callers need not know it. Defining a step registers
 * nothing by itself: a new type also needs a place in the list in register_search_types.
 */
#pragma once

#include "search/advanced/advanced_query.h"
#include "search/registry.h"
#include "search/simple/simple_queries.h"
#include "search/smart_text/smart_text_query.h"

// The fourteen search types: each a class and the builders of its queries.

namespace kest_util {

// Stands in for types without near misses. Registering it, rather than leaving make_query_alt
// unset, keeps that member callable; an empty boost::function throws when called.
template <search_class Search>
kest::query_t build_empty_query(const kest::connection_handle&, const Search&, const std::string&) {
    return {};
}

/// Puts the type's operations into the registry, over any that are there.
template <search_class Search, auto Build, auto BuildAlternative = build_empty_query<Search>>
void register_type() {
    // Gives a typed builder the signature of query_builder. The builder is captured by value
    // because the result outlives this call. get<Search> throws for a search of another class, so
    // the builder never sees one.
    const auto on_criteria = [](auto build) {
        return
            [build](const kest::connection_handle& handle, const search_criteria& criteria,
                    const std::string& id_table) { return build(handle, criteria.get<Search>(), id_table); };
    };
    // The whole entry is replaced, all five operations at once, so registering a type again leaves
    // nothing of the earlier entry behind.
    search_implementers()[static_cast<int>(Search::type())] = {
        .equal =
            [](const boost::any& a, const boost::any& b) {
                // The reference casts compare without copying the searches. Two different types
                // throw here instead of comparing unequal, so compare the type codes first where
                // they may differ.
                return boost::any_cast<const Search&>(a) == boost::any_cast<const Search&>(b);
            },
        .to_string = [](const search_criteria& criteria) { return criteria.get<Search>().to_string(); },
        .from_string =
            [](const std::string& text, unsigned position, search_criteria& out) {
                // Parsed into a fresh object, and `out` is set only after from_string has
                // returned, so a throw leaves `out` as it was.
                Search search;
                position = search.from_string(text, position);
                out.set(search);
                return position;
            },
        .make_query = on_criteria(Build),
        .make_query_alt = on_criteria(BuildAlternative),
    };
}

using registration_step = void (*)();

// clang-format off
inline constexpr registration_step
    register_all_photos_search         = register_type<all_photos_search, build_all_photos_query>,
    register_user_tag_search           = register_type<user_tag_search, build_user_tag_query,
                                                       build_user_tag_any_query>,
    register_simple_metadata_string_search
                                       = register_type<simple_metadata_string_search,
                                                       build_metadata_string_query>,
    register_filename_search           = register_type<filename_search, build_filename_query>,
    register_not_tagged_search         = register_type<not_tagged_search, build_not_tagged_query>,
    register_media_has_metadata_search = register_type<media_has_metadata_search,
                                                       build_media_has_metadata_query>,
    register_all_media_stacks_search   = register_type<all_media_stacks_search, build_media_stacks_query>,
    register_all_version_stacks_search = register_type<all_version_stacks_search, build_version_stacks_query>,
    register_history_tag_search        = register_type<history_tag_search, build_history_tag_query>,
    register_creation_usage_search     = register_type<creation_usage_search, build_creation_usage_query>,
    register_calendar_day_search       = register_type<calendar_day_search, build_calendar_day_query>,
    register_advanced_metadata_search  = register_type<advanced_metadata_search,
                                                       build_advanced_metadata_query>,
    register_unknown_date_search       = register_type<unknown_date_search, build_unknown_date_query>,
    register_smart_text_search         = register_type<smart_text_search, build_smart_text_query>;
// clang-format on

}  // namespace kest_util
