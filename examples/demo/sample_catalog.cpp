#include "demo/sample_catalog.h"

#include "catalog/model/connection.h"
#include "catalog/model/media.h"
#include "catalog/model/stacks.h"
#include "catalog/model/volume.h"
#include "catalog/store/transaction.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/initialization.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "support/text/iso_time.h"

namespace demo {
namespace {

namespace identifiers = kest_util::identifiers;

struct photo {
    std::string_view path;
    std::string_view taken;
    int bytes, width, height;
};

long add_photo(const kest::connection_handle& catalog, const photo& file) {
    using enum kest::metadata_type;
    const boost::posix_time::ptime taken = lmg_util::from_iso_text(file.taken);
    const long volume_id = kest::get_all_volumes(catalog).front().id;
    kest::media item = kest::create_media(catalog, volume_id, file.path, "image/jpeg");
    item.set_date({taken});
    kest_util::create_media(catalog, identifiers::file_date, date_time_type, item.get_id(), taken);
    kest_util::create_media(catalog, identifiers::file_size, integer_type, item.get_id(), file.bytes);
    kest_util::create_media(catalog, identifiers::image_width, integer_type, item.get_id(), file.width);
    kest_util::create_media(catalog, identifiers::image_height, integer_type, item.get_id(), file.height);
    return item.get_id();
}

}  // namespace

void make_sample_catalog(const std::string& path) {
    const kest::connection connection(kest::open_mode::create_if_missing, path);
    const kest::connection_handle& catalog = connection.handle();
    kest::transaction filling(catalog);
    filling.begin();
    kest_util::initialize_catalog(catalog,
                                  {"People", "Family", "Friends", "Places", "Events", "Other", "QR"});

    const long summit = add_photo(catalog, {"/photos/summit.jpg", "20070811T091502", 2'871'440, 3264, 2448});
    const long edit =
        add_photo(catalog, {"/photos/summit_edited.jpg", "20070902T201133", 990'112, 2400, 1600});
    const long tram = add_photo(catalog, {"/photos/tram.jpg", "20080305T170409", 3'104'906, 2448, 3264});
    const long roses = add_photo(catalog, {"/photos/roses.jpg", "20080614T080030", 2'450'018, 3264, 2448});
    kest::create_version(catalog, edit, summit);

    const auto albums = kest_util::create_or_load_ns(catalog, kest_util::collection_ns);
    const kest::tag_type_t album = kest_util::collection_tag_type();
    const kest::tag holidays =
        kest::create_tag_in_namespace(albums, "Holidays", kest_util::collection_group_tag_type());
    kest::create_tag_under_tag(holidays, "Alps 2007", album).append_ordered_media({edit, summit});
    kest::create_tag_under_tag(holidays, "Lisbon & Porto", album).append_ordered_media({tram});
    kest::create_tag_in_namespace(albums, "Garden", album).append_ordered_media({roses});
    filling.end();
}

}  // namespace demo
