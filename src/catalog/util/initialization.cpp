/*
 * Brings a catalog up to the current revision and records that revision in the catalog's own
 * metadata. initialize_catalog compares the stored number with the current one and, if it is
 * lower, creates the missing descriptions, then the built-in tags, and stores the new number last.
 * The steps find what already exists, so they can be repeated on a catalog that has been in use.
 */
#include "catalog/util/initialization.h"

#include "catalog/model/metadata_description.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "support/guid.h"

namespace kest_util {
namespace {

using namespace identifiers;
using enum kest::metadata_type;

// Also the answer when the description exists but has no value yet, as is the case between
// creating the descriptions and storing the revision.
constexpr int never_initialized = 0;

struct standard_description {
    std::string_view identifier;
    kest::metadata_type data_type;
};

// clang-format off
constexpr standard_description standard_descriptions[] = {
    {image_description, string_type},
    {album_notes, string_type},
    {rating, integer_type},
    {file_size, integer_type},
    {file_size_original, integer_type},
    {file_date, date_time_type},
    {file_date_original, date_time_type},
    {file_name_original, string_type},
    {media_guid, string_type},
    {face_data, string_type},
    {face_detector_version, integer_type},
    {duration, integer_type},
    {related_sound_file, string_type},
    {proxy_file, string_type},
    {image_width, integer_type},
    {image_height, integer_type},
    {gps_longitude, decimal_type},
    {gps_latitude, decimal_type},
    {calendar_day_delegate, integer_type},
    {create_date, date_time_type},
    {make, string_type},
    {model, string_type},
    {exposure_time, decimal_type},
    {exposure_program, integer_type},
    {exposure_bias, decimal_type},
    {focal_length, decimal_type},
    {iso_speed_ratings, integer_type},
    {f_number, decimal_type},
    {flash, integer_type},
    {creator, string_type},
    {title, string_type},
    {creation_media_count, integer_type},
    {frame_rate, decimal_type},
    {media_duration, decimal_type},
    {media_format, string_type},
    {resolution, string_type},
    {import_source_type, string_type},
    {import_source_name, string_type},
    {import_source_id, string_type},
    {import_source_path, string_type},
    {tag_sort_name, string_type},
    {tag_color, integer_type},
    {tag_icon, blob_type},
    {tag_icon_media_id, integer_type},
    {tag_icon_media_crop_rect, string_type},
    {tag_date, date_time_type},
    {tag_notes, string_type},
    {tag_latitude, decimal_type},
    {tag_longitude, decimal_type},
    {tag_zoom, decimal_type},
    {printer_name, string_type},
    {email_recipients, string_type},
    {service_name, string_type},
    {project_name, string_type},
    {smart_collection_search_data, blob_type},
    {smart_album_search_data, blob_type},
    {initialize_revision, integer_type},
    {day_note, string_type},
    {catalog_guid, string_type},
};
// clang-format on

}  // namespace

// An identifier that is already present keeps the type it was created with, so editing a type in
// the table affects only catalogs that lack that description.
void create_standard_metadata_descriptions(const kest::connection_handle& handle) {
    for (const auto& [identifier, data_type] : standard_descriptions) {
        create_or_load_metadata_description(handle, identifier, data_type);
    }
    // Must follow the loop, which creates the description that this lookup needs.
    if (get_catalog_metadata(handle, catalog_guid).empty()) {
        set_catalog_metadata(handle, catalog_guid, string_type,
                             lmg_util::guid_to_string(lmg_util::create_guid()));
    }
}

int get_initialize_revision(const kest::connection_handle& handle) {
    // Reading a value whose description is missing throws, so a catalog without tables' content is
    // answered here first.
    if (!kest::metadata_description_identifier_exists(handle, initialize_revision)) {
        return never_initialized;
    }
    const auto items = get_catalog_metadata(handle, initialize_revision);
    return items.empty() ? never_initialized : items.front().get_value().get_int();
}

bool is_catalog_initialized(const kest::connection_handle& handle) {
    // A higher revision counts as initialised too, so a catalog at 20 is not set back to 19.
    return get_initialize_revision(handle) >= current_initialize_revision;
}

void initialize_catalog(const kest::connection_handle& handle, const default_tag_names& names) {
    if (is_catalog_initialized(handle)) {
        return;
    }
    // Read before anything is written. A catalog at revision 12 is below 19 but not new: it gets
    // missing descriptions and built-in tags, but no default user tags, which its user may have
    // renamed or deleted.
    const bool is_new = get_initialize_revision(handle) == never_initialized;
    create_standard_metadata_descriptions(handle);
    create_builtin_tags(handle, is_new, names);
    // Stored last, so that a step that throws leaves the old number and the next call does the
    // work again.
    set_catalog_metadata(handle, initialize_revision, integer_type, current_initialize_revision);
}

void invalidate_initialize_revision(const kest::connection_handle& handle) {
    // The value is -1 and not 0, because 0 would make the catalog look new and bring the default
    // user tags back.
    set_catalog_metadata(handle, initialize_revision, integer_type, invalid_initialize_revision);
}

}  // namespace kest_util
