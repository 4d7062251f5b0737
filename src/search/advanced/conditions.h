#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "search/advanced/query_writer.h"

// The writers of the advanced search's conditions, each a query_writer::condition.

namespace kest_util::conditions {

using writer = std::remove_pointer_t<query_writer::condition>;

// On the item's own row and links: item_conditions.cpp.
writer file_name, creation_name, file_extension, media_kind, creation_kind, tagged, stacked;

// On one metadata value: value_conditions.cpp.
writer rating, contains_text, like_text, file_size, exposure_program, strobe_fired;
writer whole_number, real_number, camera_number, exposure_time, f_number, iso_speed;

// On two metadata values: pair_conditions.cpp.
writer pixel_count, orientation, location;

// date_conditions.cpp.
writer media_date, tag_date;

/// The text for an operator or choice, if there is one.
inline std::optional<std::string> pick(int number, std::initializer_list<std::string_view> texts) {
    if (number < 0 || number >= std::ssize(texts)) {
        return std::nullopt;
    }
    return std::string(texts.begin()[number]);
}

}  // namespace kest_util::conditions
