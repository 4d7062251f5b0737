#include "sample_catalog.h"

#include <algorithm>

#include <boost/date_time/posix_time/posix_time_duration.hpp>

#include "catalog/model/media.h"
#include "catalog/model/stacks.h"
#include "catalog/model/volume.h"
#include "catalog/store/transaction.h"
#include "catalog/util/history_tags.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/initialization.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "search/creations/creation_file.h"

namespace bench {
namespace {

namespace id = kest_util::identifiers;
using boost::posix_time::ptime;
using kest::metadata_type;
using std::to_string;

constexpr int keyword_count = 200;
constexpr int category_count = 20;
constexpr int group_size = 20;

/// Scatters the numbers evenly, differently for each salt.
int scatter(int number, int salt, int range) {
    auto bits = static_cast<unsigned>(number) * 2654435761U + static_cast<unsigned>(salt) * 40503U;
    bits = (bits ^ (bits >> 15)) * 2246822519U;
    return static_cast<int>((bits ^ (bits >> 13)) % static_cast<unsigned>(range));
}

/// The values that only some photos have.
std::vector<photo::value> rarer_values(int n) {
    switch (n % 10) {
        case 0:
            return {{id::frame_rate, 25.0},
                    {id::media_duration, 1.0 + scatter(n, 1, 120)},
                    {id::media_format, "MPEG"},
                    {id::resolution, "720x576"}};
        case 1:
        case 2:
            return {{id::gps_longitude, scatter(n, 1, 3600) / 10.0 - 180},
                    {id::gps_latitude, scatter(n, 2, 1800) / 10.0 - 90},
                    {id::rating, 1LL + scatter(n, 3, 5)}};
        case 3:
        case 4:
            return {{id::image_description, "A day at the lake, number " + to_string(n)},
                    {id::creator, "Ada"},
                    {id::album_notes, "To be printed"}};
        case 5:
        case 6:
            return {{id::exposure_time, 1.0 / (125 << n % 4)},
                    {id::exposure_program, 1LL + n % 3},
                    {id::exposure_bias, n % 3 - 1.0},
                    {id::flash, n % 2 * 1LL}};
        default:
            return {{id::focal_length, 18.0 + scatter(n, 1, 100)}, {id::iso_speed_ratings, 100LL << n % 4}};
    }
}

photo make_photo(int n) {
    const ptime time(boost::gregorian::date(2000, 1, 1),
                     boost::posix_time::seconds(scatter(n, 4, 630'000'000)));
    const bool is_video = n % 10 == 0;
    const bool is_upright = n % 4 == 0;
    const int keyword = scatter(n, 5, keyword_count);
    photo made{"/Pictures/Roll " + to_string(n / 200) + "/IMG_" + to_string(n) + (is_video ? ".MPG" : ".JPG"),
               is_video ? "video/mpeg" : "image/jpeg",
               n % 50 == 7 ? ptime() : time,
               {{id::file_size, 200'000LL + scatter(n, 6, 8'000'000)},
                {id::file_date, time},
                {id::image_width, is_upright ? 2000LL : 3000LL},
                {id::image_height, is_upright ? 3000LL : 2000LL},
                {id::make, "Maker " + to_string(n % 5)},
                {id::model, "Model " + to_string(n % 23)},
                {id::f_number, 2.0 * (1 + n % 4)}},
               {keyword, (keyword + 1 + n % 7) % keyword_count, (keyword + 50 + n % 11) % keyword_count}};
    if ((n + 1) % slide_show_interval == 0) {
        made.path = "/Show " + to_string(n) + ".lmgss";
        made.mime_type = kest_util::slide_show_mime_type;
    }
    const auto rarer = rarer_values(n);
    made.values.insert(made.values.end(), rarer.begin(), rarer.end());
    return made;
}

void add_keywords(const kest::connection_handle& catalog, landmarks& known) {
    const auto user = kest_util::create_or_load_ns(catalog, kest_util::user_ns);
    const auto type = kest_util::user_event_tag_type();
    for (int n = 0; n < category_count; ++n) {
        const kest::tag category = kest::create_tag_in_namespace(user, "Category " + to_string(n), type);
        known.categories.push_back(category.get_id());
        for (int i = 0; i < keyword_count / category_count; ++i) {
            const long keyword =
                kest::create_tag_under_tag(category, "Keyword " + to_string(known.keywords.size()), type)
                    .get_id();
            kest_util::set_tag_metadata(catalog, id::tag_date, metadata_type::date_time_type, keyword,
                                        ptime(boost::gregorian::date(2000 + n, 1 + i, 1)));
            known.keywords.push_back(keyword);
        }
    }
}

void add_albums(const kest::connection_handle& catalog, landmarks& known) {
    const auto albums = kest_util::create_or_load_ns(catalog, kest_util::collection_ns);
    kest::tag group;
    for (int n = 0; n < std::ssize(known.media) / group_size; ++n) {
        if (n % group_size == 0) {
            group = kest::create_tag_in_namespace(albums, "Group " + to_string(n / group_size),
                                                  kest_util::collection_group_tag_type());
        }
        const kest::tag album =
            kest::create_tag_under_tag(group, "Sun & sea " + to_string(n), kest_util::collection_tag_type());
        const auto first = known.media.begin() + std::ptrdiff_t{n} * group_size;
        album.append_ordered_media({first + 10, first + 14});
        if (n % 2 == 0) {
            kest_util::set_tag_metadata(catalog, id::tag_sync_status, metadata_type::integer_type,
                                        album.get_id(), 1);
        }
        known.albums.push_back(album.get_id());
    }
}

void add_stacks_and_history(const kest::connection_handle& catalog, landmarks& known) {
    const kest::tag printed = kest_util::create_print_history_tag(catalog, "Hall printer");
    known.history_tag = printed.get_id();
    const std::vector<long>& media = known.media;
    for (std::size_t n = 0; n + 50 <= media.size(); n += 50) {
        printed.add_media(media[n]);
        kest::create_version(catalog, media[n + 2], media[n + 1]);
        if (n % 100 == 0) {
            kest::create_media_stack(catalog, {media[n + 3], media[n + 4], media[n + 5]});
        }
    }
}

}  // namespace

std::vector<photo> make_photos(int first, int count) {
    std::vector<photo> photos;
    for (int n = first; n < first + count; ++n) {
        photos.push_back(make_photo(n));
    }
    return photos;
}

std::vector<long> import_photos(const kest::connection_handle& catalog, const landmarks& known,
                                const std::vector<photo>& photos) {
    std::vector<kest::tag> keywords;
    for (const long keyword : known.keywords) {
        keywords.push_back(kest::get_tag(catalog, keyword));
    }
    std::vector<long> ids;
    for (const photo& each : photos) {
        kest::media item = kest::create_media(catalog, known.volume, each.path, each.mime_type);
        const long media_id = ids.emplace_back(item.get_id());
        if (!each.taken.is_special()) {
            item.set_date({each.taken, kest::date_precision::exact});
        }
        for (const auto& [identifier, content] : each.values) {
            kest_util::create_media(
                catalog, identifier, static_cast<metadata_type>(content.index()), media_id,
                std::visit([](const auto& value) { return dbl::entry_data(value); }, content));
        }
        for (const int keyword : each.keywords) {
            keywords[keyword].add_media(media_id);
        }
    }
    return ids;
}

landmarks fill_sample_catalog(const kest::connection_handle& catalog, int media_count) {
    kest::transaction filling(catalog);
    filling.begin();
    kest_util::initialize_catalog(catalog,
                                  {"People", "Family", "Friends", "Places", "Events", "Other", "Code"});
    landmarks known;
    known.volume = kest::get_all_volumes(catalog).front().id;
    add_keywords(catalog, known);
    for (int first = 0; first < media_count; first += 1000) {
        const auto ids =
            import_photos(catalog, known, make_photos(first, std::min(1000, media_count - first)));
        known.media.insert(known.media.end(), ids.begin(), ids.end());
    }
    add_albums(catalog, known);
    add_stacks_and_history(catalog, known);
    filling.end();
    return known;
}

}  // namespace bench
