/*
 * Writes the clauses that need two metadata values of one item at the same time: width with
 * height, and longitude with latitude. Each condition builds a subquery that joins the metadata
 * tables once per value, and adds it as a main clause testing media_table.id. The joins are inner
 * ones, so an item that lacks either value is not found, whatever the operator. Sizes share
 * add_size_test, while location first turns its term into a box and then tests each axis against
 * it.
 */
#include <algorithm>

#include "catalog/util/identifiers.h"
#include "search/advanced/conditions.h"
#include "support/text/concat.h"
#include "support/text/parse_number.h"

namespace kest_util::conditions {
namespace {

using lmg_util::concat;

/// `side` is "width" or "height".
std::string join_side(query_writer& out, std::string_view side, std::string_view identifier) {
    const std::string link = concat("m2md_", side, "_#");
    const std::string value = concat(side, "_md_#");
    const std::string media_id = concat(side, "_media_id#");
    return concat("\tINNER JOIN (SELECT ", link, ".media_id as ", media_id, ", ", value, ".value as ", side,
                  "#", "   FROM media_to_metadata_table as ", link, " INNER JOIN metadata_integer_table AS ",
                  value, " \tON  ", value, ".id = ", link, ".metadata_id \tAND ", value,
                  ".description_id = ", out.bind_description(concat(":", side, "_desc_id#"), identifier),
                  ") ON media_table.id = ", media_id);
}

/// The test sees the width as `w_#` and the height as `h_#`.
void add_size_test(query_writer& out, std::string_view test) {
    // The outer SELECT leaves just the id, since IN takes a single column here and the inner
    // SELECT has three. The test may use w_# and h_# in WHERE because SQLite accepts result
    // aliases there.
    out.add_main(
        concat("\tmedia_table.id IN (SELECT media_id# FROM (SELECT media_table.id as media_id#,"
               " width# as w_#, height# as h_# FROM media_table",
               join_side(out, "width", identifiers::image_width),
               join_side(out, "height", identifiers::image_height), "\tWHERE ", test, "))\n"));
}

/// `axis` is "long" or "lat". Ends before the test of the description.
std::string join_coordinate(std::string_view axis) {
    // Both axes are tied to the media_id of the same media_to_metadata_table row, so a longitude
    // is not paired with another item's latitude.
    const std::string link = concat("m2md_", axis, "_#");
    const std::string value = concat(axis, "_md_#");
    return concat("\tINNER JOIN metadata_decimal_table AS ", value, ", media_to_metadata_table as ", link,
                  " \tON  ", value, ".id = ", link, ".metadata_id \tAND ", link,
                  ".media_id = media_to_metadata_table.media_id \tAND ");
}

std::string coordinate_between(query_writer& out, std::string_view axis, double one, double other) {
    // The corners may come in either order: with -3 and -4 the test becomes -4 <= value < -3. The
    // lower end is included and the upper end is not.
    const std::string value = concat(axis, "_md_#.value");
    return concat(value, " >= ", out.bind(concat(":", axis, "_value#"), std::min(one, other)), " AND ", value,
                  " < ", out.bind(concat(":", axis, "_value2#"), std::max(one, other)));
}

std::optional<geo_box> area_of(const search_term& term) {
    constexpr double kilometres_per_mile = 1.61;
    // Saved coordinates were cut toward zero, so the degree that they stand for lies away from it.
    const auto outward = [](double degrees) { return degrees > 0 ? degrees + 1 : degrees - 1; };
    switch (term.op) {
        case location_op::within_degree:
            return geo_box{term.place,
                           {outward(term.place.get_longitude()), outward(term.place.get_latitude())}};
        case location_op::within_radius:
            // Any in_kilometres but 0 leaves the radius alone; 10 miles become 16.1 km, about
            // 0.145 degrees of latitude.
            return make_geo_box(term.radius * (term.in_kilometres != 0 ? 1 : kilometres_per_mile),
                                term.place);
        default:
            return std::nullopt;
    }
}

}  // namespace

void pixel_count(query_writer& out, const search_term& term, std::string_view) {
    const auto relation = pick(term.op, {" = ", " > ", " < ", " >= "});
    if (!relation) {
        return;
    }
    // A megapixel is 1024 * 1024 here, so 12 means 12582912 pixels, and a 4000 by 3000 picture,
    // with 12000000, counts as smaller.
    const auto pixels = [](std::string_view megapixels) {
        return lmg_util::parse_number<double>(megapixels) * 1024 * 1024;
    };
    std::string test = concat(" \t( +w_# * +h_#", *relation, out.bind(":md_value#", pixels(term.text)));
    // Bounds stay in the order typed: 2 to 4 takes products from 2097152 up to but not including
    // 4194304, while 4 to 2 finds nothing.
    if (term.op == number_op::between) {
        lmg_util::append(test, " AND\t+w_# * +h_# < ", out.bind(":md_value2#", pixels(term.text2)));
    }
    add_size_test(out, test + " ) ");
}

void orientation(query_writer& out, const search_term& term, std::string_view) {
    if (const auto test = pick(term.choice, {" \t+w_# < +h_#", " \t+w_# >= +h_#"})) {
        add_size_test(out, *test);
    }
}

void location(query_writer& out, const search_term& term, std::string_view) {
    const std::optional<geo_box> area = area_of(term);
    if (!area) {
        return;
    }
    const auto& [one, other] = *area;
    // The '+' keeps SQLite off the index of latitudes, which it would walk anew for every longitude.
    out.add_main(concat(
        "\tmedia_table.id IN (SELECT media_to_metadata_table.media_id FROM media_to_metadata_table",
        join_coordinate("long"),
        "long_md_#.description_id = ", out.bind_description(":long_desc_id#", identifiers::gps_longitude),  //
        join_coordinate("lat"), "+lat_md_#.description_id = ",
        out.bind_description(":latitudeDescId#", identifiers::gps_latitude),  //
        "\tWHERE  \t( ", coordinate_between(out, "long", one.get_longitude(), other.get_longitude()),
        ") \tAND ( ", coordinate_between(out, "lat", one.get_latitude(), other.get_latitude()), " ))\n"));
}

}  // namespace kest_util::conditions
