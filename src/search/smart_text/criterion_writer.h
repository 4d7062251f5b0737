#pragma once

#include <string>
#include <string_view>

#include "catalog/store/query.h"
#include "search/smart_text/smart_text_search.h"

namespace kest_util {

/// Turns the criteria of one smart text search into sub-selects, and binds their values on its query.
class criterion_writer {
public:
    criterion_writer(const kest::connection_handle& handle, kest::query_t& query)
        : handle_(handle), query_(query) {}

    /// The ids of the media that match, in parentheses. The index goes into the names of the parameters.
    std::string select_matches(const text_search_criteria& criteria, std::size_t token_index);

private:
    std::string select(const tag_criteria& tag);
    std::string select(const file_criteria& file);
    std::string select(const metadata_criteria& metadata);
    std::string select(const date_criteria& date);
    std::string select(const all_criteria& all);

    std::string select_any_field(std::string_view text);
    std::string within(const date_criteria& date);
    std::string bind_contains(dbl::query& query, std::string_view prefix, std::string_view text) const;

    const kest::connection_handle& handle_;
    kest::query_t& query_;
    std::string suffix_;
    std::size_t tags_bound_ = 0;
};

}  // namespace kest_util
