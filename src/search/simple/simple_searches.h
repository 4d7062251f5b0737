#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "search/search_type.h"

namespace kest_util {

/// A search of which the type says everything.
template <search_type Type>
struct plain_search {
    static constexpr search_type type() { return Type; }
    std::string to_string() const { return {}; }
    unsigned from_string(std::string_view, unsigned position) { return position; }
    bool operator==(const plain_search&) const = default;
};

using all_photos_search = plain_search<search_type::all_photos>;
using all_media_stacks_search = plain_search<search_type::all_media_stacks>;
using all_version_stacks_search = plain_search<search_type::all_version_stacks>;
using unknown_date_search = plain_search<search_type::unknown_date>;

/// Media that carry each required tag, or one below it, and none of the excluded tags themselves.
struct user_tag_search {
    std::vector<int> required_tag_ids{};
    std::vector<int> excluded_tag_ids{};

    static constexpr search_type type() { return search_type::user_tag; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const user_tag_search&) const = default;
};

/// Any other number counts as `contains`.
enum class match_mode : int { whole = 0, begins_with = 1, word_begins_with = 2, contains = 3 };

/// Media with a matching text value of one of the descriptions. '%' and '_' are wildcards.
struct simple_metadata_string_search {
    std::vector<int> description_ids{};
    std::string text{};
    match_mode mode{};

    static constexpr search_type type() { return search_type::simple_metadata_string; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const simple_metadata_string_search&) const = default;
};

/// Media whose file name contains the text, in whatever letter case.
struct filename_search {
    std::string text{};

    static constexpr search_type type() { return search_type::filename; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const filename_search&) const = default;
};

/// Media without any tag of the namespace.
struct not_tagged_search {
    std::string namespace_name{};

    static constexpr search_type type() { return search_type::not_tagged; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const not_tagged_search&) const = default;
};

/// Media with any value of the description.
struct media_has_metadata_search {
    long description_id = 0;

    static constexpr search_type type() { return search_type::media_has_metadata; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const media_has_metadata_search&) const = default;
};

/// Media that carry one of the tags; without tags, all that carry any. The text is only kept.
struct history_tag_search {
    std::vector<int> tag_ids{};
    std::string text{};

    static constexpr search_type type() { return search_type::history_tag; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const history_tag_search&) const = default;
};

/// Media that the creations, themselves media items, are made of.
struct creation_usage_search {
    std::vector<int> creation_ids{};

    static constexpr search_type type() { return search_type::creation_usage; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const creation_usage_search&) const = default;
};

/// Media whose whole date range lies within the local day.
struct calendar_day_search {
    boost::gregorian::date day{};

    static constexpr search_type type() { return search_type::calendar_day; }
    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const calendar_day_search&) const = default;
};

}  // namespace kest_util
