/*
 * Builds the query of an advanced search from a table that maps a kind of condition to the
 * function that writes it. For each term, in order, the builder looks up the row of its kind and
 * hands the function and its subject to one query_writer, which gives up the finished query at the
 * end. Supporting another kind takes a row here and a writer declared in conditions.h; a kind
 * without a row is dropped without an error.
 */
#include "search/advanced/advanced_query.h"

#include <algorithm>

#include "catalog/store/tables.h"
#include "catalog/util/identifiers.h"
#include "search/advanced/conditions.h"

namespace kest_util {
namespace {

namespace id = identifiers;
using kind = condition_kind;

// The table is searched from the top and the first match wins, so a kind belongs in it once; the
// order of the rows has no other effect.
struct condition_row {
    condition_kind kind;
    query_writer::condition write;
    // Lets one writer serve several kinds: contains_text handles make, model, caption, author and
    // notes, each with its own identifier. For the two stack kinds it is a table name instead, and
    // it stays empty for writers that get nothing from the row.
    std::string_view subject{};
};

// clang-format off
constexpr condition_row condition_table[] = {
    {kind::file_name,        conditions::file_name},
    {kind::creation_name,    conditions::creation_name},
    {kind::tag,              conditions::tagged},
    {kind::second_tag,       conditions::tagged},
    {kind::rating,           conditions::rating,           id::rating},
    {kind::make,             conditions::contains_text,    id::make},
    {kind::model,            conditions::contains_text,    id::model},
    {kind::media_date,       conditions::media_date},
    {kind::tag_date,         conditions::tag_date},
    {kind::caption,          conditions::contains_text,    id::image_description},
    {kind::pixel_width,      conditions::whole_number,     id::image_width},
    {kind::pixel_height,     conditions::whole_number,     id::image_height},
    {kind::file_size,        conditions::file_size,        id::file_size},
    {kind::pixel_count,      conditions::pixel_count},
    {kind::author,           conditions::contains_text,    id::creator},
    {kind::exposure_time,    conditions::exposure_time,    id::exposure_time},
    {kind::exposure_program, conditions::exposure_program, id::exposure_program},
    {kind::exposure_bias,    conditions::camera_number,    id::exposure_bias},
    {kind::f_number,         conditions::f_number,         id::f_number},
    {kind::iso_speed,        conditions::iso_speed,        id::iso_speed_ratings},
    {kind::focal_length,     conditions::camera_number,    id::focal_length},
    {kind::strobe_fired,     conditions::strobe_fired,     id::flash},
    {kind::orientation,      conditions::orientation},
    {kind::notes,            conditions::contains_text,    id::album_notes},
    {kind::file_extension,   conditions::file_extension},
    {kind::media_kind,       conditions::media_kind},
    {kind::media_stack,      conditions::stacked,          kest::tables::media_stack_to_media},
    {kind::version_stack,    conditions::stacked,          kest::tables::version_stack_to_media},
    {kind::creation_kind,    conditions::creation_kind},
    {kind::location,         conditions::location},
    {kind::frame_rate,       conditions::real_number,      id::frame_rate},
    {kind::media_duration,   conditions::real_number,      id::media_duration},
    {kind::media_format,     conditions::like_text,        id::media_format},
    {kind::video_resolution, conditions::like_text,        id::resolution},
    {kind::third_tag,        conditions::tagged},
};
// clang-format on

}  // namespace

kest::query_t build_advanced_metadata_query(const kest::connection_handle& handle,
                                            const advanced_metadata_search& search,
                                            const std::string& id_table) {
    query_writer out(handle, search, id_table);
    const std::vector<named_search_term>& terms = search.term_set().terms;
    for (std::size_t position = 0; position < terms.size(); ++position) {
        const auto* row = std::ranges::find(condition_table, terms[position].term.kind, &condition_row::kind);
        // For an unlisted kind the search returns the end pointer, which must not be dereferenced.
        if (row != std::end(condition_table)) {
            // The position counts passed-over terms as well: with an unknown kind at 1, the terms
            // around it are still written as 0 and 2, their places in the search.
            out.write_term(position, row->write, row->subject);
        }
    }
    // Finishing takes the writer as an rvalue, so this has to be its last use.
    return std::move(out).finish();
}

}  // namespace kest_util
