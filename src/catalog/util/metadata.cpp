/*
 * Reads and writes metadata values by identifier, for a tag, a medium or the catalog itself.
 * Writers get the description first, creating it if needed, pair it with the value in an item and
 * hand that to a metadata_view_t. Readers only look the description up, so they need it to exist
 * already, which create_standard_metadata_descriptions sees to for the standard identifiers.
 */
#include "catalog/util/metadata.h"

#include "catalog/model/metadata_description.h"
#include "catalog/model/metadata_view.h"
#include "catalog/util/identifiers.h"
#include "support/timer.h"

namespace kest_util {

using kest::connection_handle;
using kest::metadata_item;
using kest::metadata_type;
using kest::metadata_view_t;

// The data type, the association and the permission for several values are fixed when the
// description is created. For an existing identifier the stored description is returned and the
// data_type argument has no effect.
kest::metadata_description_t create_or_load_metadata_description(const connection_handle& handle,
                                                                 std::string_view identifier,
                                                                 metadata_type data_type) {
    const nub::timer timer("kest_util::create_or_load_metadata_description");
    if (kest::metadata_description_identifier_exists(handle, identifier)) {
        return kest::get_metadata_description_by_identifier(handle, identifier);
    }
    using enum kest::metadata_association_type;
    const bool of_faces =
        identifier == identifiers::face_data || identifier == identifiers::face_detector_version;
    // Face data needs one value per face and day notes one per day; for other identifiers a
    // description created here allows a single value.
    const bool several = identifier == identifiers::face_data || identifier == identifiers::day_note;
    return kest::create_metadata_description(
        handle, identifier, data_type, of_faces ? media_association_type : unassociated_association_type,
        several);
}

metadata_item set_tag_metadata(const connection_handle& handle, std::string_view identifier,
                               metadata_type data_type, long tag_id, dbl::entry_data value) {
    metadata_item item(std::move(value), create_or_load_metadata_description(handle, identifier, data_type));
    metadata_view_t(handle).put_tag(item, tag_id);
    return item;
}

// Despite the name, this adds a further value only where the description allows several. For face
// data, two calls leave two items; for a rating, the call goes to put_media instead. The stored
// description decides, not the identifier passed in.
metadata_item create_media(const connection_handle& handle, std::string_view identifier,
                           metadata_type data_type, long media_id, dbl::entry_data value) {
    const nub::timer timer("kest_util::create_media");
    metadata_item item(std::move(value), create_or_load_metadata_description(handle, identifier, data_type));
    if (item.get_description().get_can_have_multiple_items()) {
        metadata_view_t(handle).create_media(item, media_id);
    } else {
        metadata_view_t(handle).put_media(item, media_id);
    }
    return item;
}

// The value hangs on neither a tag nor a medium, so the identifier alone leads to it.
metadata_item set_catalog_metadata(const connection_handle& handle, std::string_view identifier,
                                   metadata_type data_type, dbl::entry_data value) {
    metadata_item item(std::move(value), create_or_load_metadata_description(handle, identifier, data_type));
    metadata_view_t(handle).put_unassociated(item);
    return item;
}

std::vector<metadata_item> get_tag_metadata(const connection_handle& handle, std::string_view identifier,
                                            long tag_id) {
    return metadata_view_t(handle).get_tag(kest::get_metadata_description_by_identifier(handle, identifier),
                                           tag_id);
}

std::vector<metadata_item> get_media_metadata(const connection_handle& handle, std::string_view identifier,
                                              long media_id) {
    return metadata_view_t(handle).get_media(kest::get_metadata_description_by_identifier(handle, identifier),
                                             media_id);
}

// Throws when the description is missing, but returns an empty list when it exists without a
// value. Callers that may meet a fresh catalog check for the description first, as
// get_initialize_revision does.
std::vector<metadata_item> get_catalog_metadata(const connection_handle& handle,
                                                std::string_view identifier) {
    return metadata_view_t(handle).get_unassociated(
        kest::get_metadata_description_by_identifier(handle, identifier));
}

// Three separate writes, so the caller's transaction is what keeps the image, its source medium
// and the crop in step.
void set_tag_icon(const connection_handle& handle, long tag_id, dbl::blob icon, long media_id,
                  std::string_view crop_rect) {
    set_tag_metadata(handle, identifiers::tag_icon, metadata_type::blob_type, tag_id, std::move(icon));
    set_tag_metadata(handle, identifiers::tag_icon_media_id, metadata_type::integer_type, tag_id, media_id);
    set_tag_metadata(handle, identifiers::tag_icon_media_crop_rect, metadata_type::string_type, tag_id,
                     crop_rect);
}

}  // namespace kest_util
