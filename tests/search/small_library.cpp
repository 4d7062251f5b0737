/*
 * Builds the catalog that the search tests share and translates query results into letters. The
 * constructor registers the search types, then fills the catalog in one commit: media first, then
 * the tags and stacks that refer to them by letter. Last it makes the table of candidates, which
 * leaves out z. Each search is turned into a query through the registry, and the letters come from
 * the map filled while the media were added.
 */
#include "small_library.h"

#include <algorithm>

#include <boost/date_time/posix_time/posix_time_duration.hpp>

#include "catalog/model/media.h"
#include "catalog/model/metadata_description.h"
#include "catalog/model/stacks.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/initialization.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "search/creations/creation_file.h"
#include "search/registration.h"
#include "support/time_zone.h"
#include "support/utc_now.h"

namespace fixtures {
namespace {

using namespace kest_util;
namespace id = identifiers;
using boost::posix_time::ptime;

// Reads the text as local time, so the time stored depends on the time zone in force when the
// library is built.
ptime local(std::string_view iso_text) {
    return lmg_util::local_to_utc(at(iso_text));
}

ptime days_ago(int days) {
    return lmg_util::utc_now() - boost::posix_time::hours(24 * days);
}

// Each letter makes a medium of its own with the same name, date and values. A date left out is
// not_a_date_time and leaves the medium undated.
struct item {
    std::string_view letters;
    std::string_view name;
    std::string_view mime_type;
    ptime date{};
    std::map<std::string_view, dbl::entry_data> values{};
};

// clang-format off
std::vector<item> items() {
    // The dates sit on the edges of 25 December 2007: g is one second before it, h at its first
    // moment and b at the first moment of the next day, so a search for that day must find a and h
    // but neither g nor b. The undated c, i and j are what a search for unknown dates finds.
    return {
        {"az", "ÉTÉ.jpg", "image/jpeg", local("20071225T100000"),
         {{id::make, "Lumo"}, {id::model, "Z 5"}, {id::image_description, "Dear Anna at sea"}, {id::rating, 3},
          {id::image_width, 3072}, {id::image_height, 2048}, {id::file_size, 204800},
          {id::exposure_time, 0.125}, {id::f_number, 2.8}, {id::iso_speed_ratings, 100},
          {id::exposure_bias, -0.3}, {id::focal_length, 35.0}, {id::exposure_program, 2}, {id::flash, 25},
          {id::gps_longitude, -3.5}, {id::gps_latitude, 52.0}}},
        {"b", "dsc_1.JPG", "image/jpeg", local("20071226T000000"),
         {{id::make, "Orbix"}, {id::image_description, "Anna"}, {id::creator, "Ada"}, {id::rating, 5},
          {id::image_width, 1024}, {id::image_height, 2048}, {id::file_size, 102400},
          {id::exposure_time, 0.5}, {id::f_number, 8.0}, {id::iso_speed_ratings, 400},
          {id::exposure_bias, 1.0}, {id::focal_length, 50.0}, {id::exposure_program, 3}, {id::flash, 24},
          {id::gps_longitude, -3.0}, {id::gps_latitude, 52.0}}},
        {"c", "dsc-2.png", "application/vnd.orvel.pixmorra", {},
         {{id::image_description, "Hannah 100%"}, {id::album_notes, "at the beach"}, {id::rating, 0},
          {id::image_width, 1024}, {id::image_height, 1024}, {id::file_size, 51200},
          {id::gps_longitude, -3.5}, {id::gps_latitude, 51.0}}},
        {"d", "clip.mpg", "video/mpeg", days_ago(0),
         {{id::frame_rate, 25.0}, {id::media_duration, 12.5}, {id::media_format, "MPEG"},
          {id::resolution, "720x576"}}},
        {"e", "song.mp3", "audio/mpeg", days_ago(10), {{id::media_duration, 180.0}, {id::media_format, "MPEG 3"}}},
        {"f", "clip notes.pdf", "application/pdf", days_ago(45)},
        {"g", "Trip.zpr", gallery_mime_type, local("20071224T235959"), {{id::file_size, 900000}}},
        {"h", "Party.lmgss", slide_show_mime_type, local("20071225T000000"), {{id::file_size, 10}}},
        {"i", "Trip book.lmg", "application/lmg"},
        {"j", "trip.swx", "application/x-zapwave-glint"},
    };
}
// clang-format on

}  // namespace

small_library::small_library() {
    register_search_types(1);
    commit([&] {
        // Has to come first, since the steps below look up metadata descriptions and create tags
        // in the catalog it sets up.
        initialize_catalog(handle(), {"People", "Family", "Friends", "Places", "Events", "Other", "Code"});
        add_items();
        add_tags();
        // Makes b the top version of c, so creations that use c lead to b.
        kest::create_version(handle(), media('b'), media('c'));
        kest::create_media_stack(handle(), {media('d'), media('e')});
    });
    // z is not in this list although it has the values of a and some of its tags, so a query that
    // ignores its table of candidates gives itself away.
    ids listed;
    for (const char letter : everything) {
        listed.push_back(media(letter));
    }
    candidates_.emplace(handle(), listed);
}

void small_library::add_items() {
    for (const item& each : items()) {
        for (const char letter : each.letters) {
            // The letter is the folder, which keeps the twins apart: /a/ÉTÉ.jpg and /z/ÉTÉ.jpg.
            const std::string path = std::string{'/', letter, '/'}.append(each.name);
            kest::media added = kest::create_media(handle(), volume_id(), path, each.mime_type);
            media_[letter] = added.get_id();
            if (!each.date.is_special()) {
                added.set_date({each.date});
            }
            for (const auto& [identifier, value] : each.values) {
                // The type comes from the catalog's own description, so items() states just the
                // values, but each identifier must be one the catalog knows.
                const auto type =
                    kest::get_metadata_description_by_identifier(handle(), identifier).get_data_type();
                create_media(handle(), identifier, type, added.get_id(), value);
            }
        }
    }
}

void small_library::add_tags() {
    const auto put_on = [&](std::string_view letters, const kest::tag& tag, ptime date = {}) {
        // Remembers the id by name, which is how tests ask for a tag; two tags of the same name
        // would overwrite each other here.
        tags_[tag.get_name()] = tag.get_id();
        for (const char letter : letters) {
            // Tags that keep their media in order take them through a separate call, at the end of
            // the list.
            tag.get_media_is_ordered() ? tag.append_ordered_media({media(letter)})
                                       : tag.add_media(media(letter));
        }
        if (!date.is_special()) {
            set_tag_metadata(handle(), id::tag_date, kest::metadata_type::date_time_type, tag.get_id(), date);
        }
        // Returned so that Kin can serve as the parent of Ann.
        return tag;
    };
    const auto in = [&](std::string_view ns, std::string_view name, const kest::tag_type_t& type) {
        return kest::create_tag_in_namespace(create_or_load_ns(handle(), ns), name, type);
    };
    // Kin is put on f alone; a, b and z have it only through its child Ann. This tells searches
    // that follow child tags from those that do not.
    const kest::tag kin = put_on("f", in(user_ns, "Kin", user_person_tag_type()));
    put_on("abz", kest::create_tag_under_tag(kin, "Ann", user_person_tag_type()));
    put_on("bd", in(user_ns, "Beach", user_place_tag_type()), local("20071225T000000"));
    put_on("e", in(collection_ns, "Best", collection_tag_type()), local("20071226T000000"));
    put_on("acz", in(history_ns, "Beach prints", history_tag_type(type_names::history_print)), days_ago(10));
}

int small_library::description(std::string_view identifier) const {
    return kest::get_metadata_description_by_identifier(handle(), identifier).get_id();
}

kest::query_t small_library::query_for(const search_criteria& criteria) const {
    return query_for(criteria, candidates());
}

kest::query_t small_library::query_for(const search_criteria& criteria, const std::string& id_table) const {
    return find_search_implementer(criteria.type()).make_query(handle(), criteria, id_table);
}

std::string small_library::letters(const kest::query_t& query) const {
    const ids selected = query.ids();
    std::string found;
    for (const auto& [letter, id] : media_) {
        // Adds the letter once for each time the id was selected, so a query that returns b twice
        // gives "bb" and fails the comparison. The letters follow the alphabet, not the order of
        // the query, and ids that belong to no letter are left out without notice.
        found.append(std::ranges::count(selected, id), letter);
    }
    return found;
}

void small_library::expect_each(const std::vector<search_case>& cases) const {
    for (const auto& [criteria, found] : cases) {
        // Names the failing case by its saved text.
        SCOPED_TRACE(serialize_search_criteria(criteria));
        EXPECT_EQ(find(criteria), found);
    }
}

}  // namespace fixtures
