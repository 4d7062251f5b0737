#pragma once

namespace kest_util {

/// The codes of the search classes, as saved searches store them.
enum class search_type : int {
    all_photos = 1,
    user_tag = 2,
    simple_metadata_string = 3,
    filename = 4,
    not_tagged = 5,
    media_has_metadata = 6,
    all_media_stacks = 7,
    all_version_stacks = 8,
    history_tag = 9,
    creation_usage = 10,
    calendar_day = 11,
    advanced_metadata = 12,
    unknown_date = 13,
    smart_text = 14,
};

}  // namespace kest_util
