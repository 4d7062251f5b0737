#include "searches.h"

#include <stdexcept>

#include "catalog/model/media.h"
#include "catalog/model/metadata_description.h"
#include "catalog/model/volume_paths.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/tag_names.h"
#include "search/advanced/advanced_metadata_search.h"
#include "search/creations/creation_file.h"
#include "search/smart_text/smart_text_search.h"

namespace bench {
namespace {

using namespace kest_util;
using boost::gregorian::date;
using boost::posix_time::ptime;
using kind = condition_kind;

/// Gives each slide show a file that lists the hundred photos before it, and returns the shows.
std::vector<int> write_slide_shows(const kest::connection_handle& catalog, const landmarks& known) {
    kest::load_volume_root_paths(catalog);
    std::vector<int> shows;
    for (int n = slide_show_interval - 1; n < std::ssize(known.media); n += slide_show_interval) {
        const auto show = known.media.begin() + n;
        const std::string path = kest::load_media(catalog, *show).get_full_path(false);
        if (!write_creation_file(path, "Show", {show - 100, show}, {})) {
            throw std::runtime_error("Cannot write " + path);
        }
        shows.push_back(*show);
    }
    return shows;
}

template <class... Parts>
smart_text_search typed(const Parts&... parts) {
    return {{make_token(parts)...}};
}

advanced_metadata_search where(const search_term& term) {
    return advanced_metadata_search(
        {{{.term = term}}},
        {.f_numbers = {2, 4, 8}, .exposure_times = {0.001, 0.002, 0.004}, .iso_speeds = {100, 200, 400}});
}

advanced_metadata_search where(kind what, int op, const char* text, const char* text2 = "") {
    return where({.kind = what, .op = op, .text = text, .text2 = text2});
}

advanced_metadata_search where(kind what, int op, int choice, int choice2 = 0) {
    return where({.kind = what, .op = op, .choice = choice, .choice2 = choice2});
}

}  // namespace

std::vector<search_case> every_search(const kest::connection_handle& catalog, const landmarks& known) {
    using enum text_operator;
    const auto id = [](long number) { return static_cast<int>(number); };
    const auto description = [&](std::string_view identifier) {
        return id(kest::get_metadata_description_by_identifier(catalog, identifier).get_id());
    };
    const date first_day = kest::load_media(catalog, known.media[0]).get_date().date_time.date();
    const ptime year_2005(date(2005, 1, 1));
    const ptime year_2010(date(2010, 1, 1));
    const int keyword = id(known.keywords[0]);

    // clang-format off
    return {
        {"all photos",        all_photos_search{}},
        {"user tags",         user_tag_search{{id(known.categories[0]), id(known.categories[5])}, {keyword}}},
        {"metadata string",   simple_metadata_string_search{{description(identifiers::image_description)},
                                                            "lake", match_mode::word_begins_with}},
        {"file name",         filename_search{"IMG_12"}},
        {"not tagged",        not_tagged_search{std::string(collection_ns)}},
        {"has metadata",      media_has_metadata_search{description(identifiers::rating)}},
        {"media stacks",      all_media_stacks_search{}},
        {"version stacks",    all_version_stacks_search{}},
        {"history",           history_tag_search{{id(known.history_tag)}}},
        {"used in creations", creation_usage_search{write_slide_shows(catalog, known)}},
        {"calendar day",      calendar_day_search{first_day}},
        {"unknown date",      unknown_date_search{}},

        {"text: tag",         typed(tag_criteria{"Category 1"})},
        {"text: all albums",  typed(tag_criteria{"sea"})},
        {"text: file",        typed(file_criteria{".mpg"})},
        {"text: metadata",    typed(metadata_criteria{"Model 1", metadata_field::model})},
        {"text: date",        typed(date_criteria{year_2005, year_2010})},
        {"text: anywhere",    typed(all_criteria{{"12"}, {"12"}, {"12"}})},
        {"text: operators",   typed(tag_criteria{"Keyword 1"}, or_op, metadata_criteria{"lake"},
                                    and_op, not_op, file_criteria{".mpg"})},

        {"term: file name",        where(kind::file_name, name_op::contains, "_12")},
        {"term: creation name",    where(kind::creation_name, text_op::contains, "show")},
        {"term: tag",              where({.kind = kind::tag, .tag_id = keyword})},
        {"term: second tag",       where({.kind = kind::second_tag, .tag_id = id(known.albums[0])})},
        {"term: rating",           where(kind::rating, rating_op::greater, 3)},
        {"term: not rated",        where(kind::rating, rating_op::is, 0)},
        {"term: make",             where(kind::make, text_op::contains, "Maker 1")},
        {"term: model",            where(kind::model, text_op::does_not_contain, "Model 1")},
        {"term: media date",       where({.kind = kind::media_date, .op = date_op::after,
                                          .date = year_2010})},
        {"term: tag date",         where({.kind = kind::tag_date, .op = date_op::before, .date = year_2005})},
        {"term: caption",          where(kind::caption, text_op::contains, "lake")},
        {"term: pixel width",      where(kind::pixel_width, number_op::greater, "2500")},
        {"term: pixel height",     where(kind::pixel_height, number_op::between, "2500", "4000")},
        {"term: file size",        where(kind::file_size, size_op::greater, "4096")},
        {"term: pixel count",      where(kind::pixel_count, number_op::between, "5", "6")},
        {"term: author",           where(kind::author, text_op::contains, "Ada")},
        {"term: exposure time",    where(kind::exposure_time, number_op::is, 2)},
        {"term: exposure program", where(kind::exposure_program, 0, 2)},
        {"term: exposure bias",    where(kind::exposure_bias, number_op::less, "0")},
        {"term: f-number",         where(kind::f_number, number_op::between, 0, 1)},
        {"term: ISO speed",        where(kind::iso_speed, number_op::greater, 1)},
        {"term: focal length",     where(kind::focal_length, number_op::between, "35", "70")},
        {"term: strobe fired",     where(kind::strobe_fired, 0, answer::yes)},
        {"term: orientation",      where(kind::orientation, 0, orientation_choice::portrait)},
        {"term: notes",            where(kind::notes, text_op::contains, "print")},
        {"term: file extension",   where(kind::file_extension, 0, "mpg,avi,mov")},
        {"term: media kind",       where(kind::media_kind, 0, media_choice::photo)},
        {"term: media stack",      where(kind::media_stack, 0, answer::yes)},
        {"term: version stack",    where(kind::version_stack, 0, answer::no)},
        {"term: creation kind",    where(kind::creation_kind, 0, creation_choice::slide_show)},
        {"term: location",         where({.kind = kind::location, .op = location_op::within_radius,
                                          .radius = 1000, .place = {10, 50}})},
        {"term: frame rate",       where(kind::frame_rate, number_op::is, "25")},
        {"term: media duration",   where(kind::media_duration, number_op::greater, "60")},
        {"term: media format",     where(kind::media_format, 0, "MPEG")},
        {"term: video resolution", where(kind::video_resolution, 0, "720x576")},
        {"term: third tag",        where({.kind = kind::third_tag, .tag_id = id(known.history_tag)})},
    };
    // clang-format on
}

}  // namespace bench
