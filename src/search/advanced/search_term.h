#pragma once

#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

#include "search/advanced/geo.h"

namespace kest_util {

/// What a term asks about, with the members of the term that say what is wanted. The numbers are saved.
enum class condition_kind : int {
    file_name = 0,          ///< name_op, text
    creation_name = 1,      ///< text_op, text
    tag = 2,                ///< tag_id; the tags below it do not count
    second_tag = 3,         ///< the same
    rating = 4,             ///< rating_op, choice; "is 0" means not rated
    make = 5,               ///< text_op, text
    model = 6,              ///< text_op, text
    media_date = 7,         ///< date_op, date or count and unit
    tag_date = 8,           ///< date_op, date or count and unit
    caption = 9,            ///< text_op, text
    pixel_width = 10,       ///< number_op, text, text2
    pixel_height = 11,      ///< number_op, text, text2
    file_size = 12,         ///< size_op, text in kilobytes
    pixel_count = 13,       ///< number_op, text and text2 in megapixels
    author = 14,            ///< text_op, text
    exposure_time = 15,     ///< number_op, choice and choice2 in the search's list
    exposure_program = 16,  ///< choice
    exposure_bias = 17,     ///< number_op, text, text2
    f_number = 18,          ///< number_op, choice and choice2 in the search's list
    iso_speed = 19,         ///< number_op, choice and choice2 in the search's list
    focal_length = 20,      ///< number_op, text, text2
    strobe_fired = 21,      ///< answer
    orientation = 22,       ///< orientation_choice
    notes = 23,             ///< text_op, text
    file_extension = 24,    ///< op 0, text such as "jpg,png" or else choice in the search's list
    media_kind = 25,        ///< media_choice
    media_stack = 26,       ///< answer
    version_stack = 27,     ///< answer
    creation_kind = 28,     ///< creation_choice
    location = 29,          ///< location_op, place, radius, in_kilometres
    frame_rate = 30,        ///< number_op, text, text2
    media_duration = 31,    ///< number_op, text, text2
    media_format = 32,      ///< op 0, text as a LIKE pattern
    video_resolution = 33,  ///< op 0, text as a LIKE pattern
    third_tag = 34,         ///< as `tag`
};

// The values of `op` and `choice`, which mean something else from kind to kind. Each counts from 0.
// clang-format off
namespace name_op            { enum : int { is, begins_with, ends_with, contains, does_not_contain }; }
namespace text_op            { enum : int { contains, does_not_contain }; }
namespace rating_op          { enum : int { is, is_not, less, greater }; }
namespace date_op            { enum : int { on, before, after, within_last }; }
namespace number_op          { enum : int { is, greater, less, between }; }
namespace size_op            { enum : int { greater, less }; }
namespace location_op        { enum : int { within_degree, within_radius }; }
namespace answer             { enum : int { yes, no }; }
namespace orientation_choice { enum : int { portrait, landscape_or_square }; }
namespace media_choice       { enum : int { audio, video, photo, pdf, creation }; }
namespace creation_choice    { enum : int { gallery, project, slide_show }; }
// clang-format on

enum class period_unit : int { days = 0, weeks = 1, months = 2 };

/// One condition. With an operator, choice or unit that its kind does not have, it matches nothing. But
/// make, model, caption, author and notes take every operator other than `contains` for `does_not_contain`,
/// and strobe_fired with another choice matches every item that has a flash value.
struct search_term {
    int row_code = 0;  ///< only kept
    condition_kind kind{};
    int op = 0;
    int choice = 0;
    int choice2 = 0;
    int tag_id = 0;
    std::string text{};
    std::string text2{};
    boost::posix_time::ptime date{};  ///< local
    int count = 0;
    period_unit unit{};
    int radius = 0;
    double in_kilometres = 0;  ///< 0 for miles
    std::string label{};       ///< only kept
    geo_point place{};         ///< saved in whole degrees

    bool operator==(const search_term&) const = default;
};

}  // namespace kest_util
