/*
 * Turns an advanced search and its terms into one string and back. Writer and reader of a term
 * must list the fields in the same order, and each read starts at the position that the one before
 * it returned. A place is saved as whole degrees and an id, so fractions of a degree are lost on
 * the way.
 */
#include "search/advanced/advanced_metadata_search.h"

#include <limits>

#include "search/saved_text/payload.h"
#include "support/text/parse_number.h"

namespace kest_util {
namespace {

/// Cut toward zero. What no int can hold is no location either.
int whole_degrees(double degrees, double no_location) {
    // NaN fails both comparisons and so becomes no location too; 12.9 becomes 12 and -12.9 becomes
    // -12.
    const bool fits =
        degrees >= std::numeric_limits<int>::min() && degrees <= std::numeric_limits<int>::max();
    return static_cast<int>(fits ? degrees : no_location);
}

}  // namespace

std::string named_search_term::to_string() const {
    return write_payload(term.row_code, term.kind, term.op, term.choice, term.date, term.text, term.text2,
                         term.choice2, term.tag_id, term.count, term.unit, term.radius, term.in_kilometres,
                         term.label, whole_degrees(term.place.get_longitude(), no_longitude),
                         whole_degrees(term.place.get_latitude(), no_latitude), term.place.get_id(), name,
                         flag);
}

unsigned named_search_term::from_string(std::string_view saved, unsigned position) {
    int longitude = 0;
    int latitude = 0;
    int place_id = 0;
    std::string flag_number;
    position =
        read_payload(saved, position, term.row_code, term.kind, term.op, term.choice, term.date, term.text,
                     term.text2, term.choice2, term.tag_id, term.count, term.unit, term.radius,
                     term.in_kilometres, term.label, longitude, latitude, place_id, name, flag_number);
    term.place = geo_point(longitude, latitude);
    // The place has just been replaced, so without a positive id it keeps the one that a new
    // geo_point has.
    if (place_id > 0) {
        term.place.set_id(place_id);
    }
    flag = lmg_util::parse_number<int>(flag_number) != 0;
    return position;
}

std::string advanced_metadata_search::to_string() const {
    return write_payload(term_set_.text, term_set_.match_all) + write_sequence(term_set_.terms);
}

unsigned advanced_metadata_search::from_string(std::string_view saved, unsigned position) {
    // Read into a local first, so that a throw halfway through the terms touches neither them nor
    // the value lists.
    advanced_term_set read;
    position = read_payload(saved, position, read.text, read.match_all);
    position = read_sequence(saved, position, read.terms);
    term_set_ = std::move(read);
    value_lists_ = {};
    return position;
}

}  // namespace kest_util
