#include "sync_front/local_data_xml.h"

#include <optional>

#include "catalog/model/media.h"
#include "catalog/model/metadata_description.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "support/text/concat.h"
#include "sync_front/number_text.h"
#include "sync_front/stored_or.h"
#include "sync_front/xml_writer.h"

namespace KOVA {
namespace {

namespace identifiers = kest_util::identifiers;
using boost::posix_time::ptime;
using kest::connection_handle;
using kest::metadata_type;

/// Nothing also when the catalog lacks the description, or has it with another type.
std::optional<dbl::entry_data> first_value(const connection_handle& catalog, long media_id,
                                           std::string_view identifier, metadata_type type) {
    if (!kest::metadata_description_identifier_exists(catalog, identifier)) {
        return std::nullopt;
    }
    const auto items = kest_util::get_media_metadata(catalog, identifier, media_id);
    if (items.empty() || !items.front().has_id() || items.front().get_description().get_data_type() != type) {
        return std::nullopt;
    }
    return items.front().get_value();
}

ptime modification_time(const connection_handle& catalog, long media_id) {
    for (const std::string_view identifier :
         {identifiers::last_vandrel_modified_time, identifiers::file_date}) {
        if (const auto value = first_value(catalog, media_id, identifier, metadata_type::date_time_type)) {
            return value->get_ptime();
        }
    }
    return boost::posix_time::not_a_date_time;
}

std::string three_numbers(long first, long second, long third, std::string_view separator) {
    return lmg_util::concat(int_to_string(first), separator, int_to_string(second), separator,
                            int_to_string(third));
}

std::string date_text(const ptime& time) {
    const auto date = time.date().year_month_day();
    return three_numbers(date.day, date.month, date.year, "/");
}

std::string time_text(const ptime& time) {
    const auto seconds = static_cast<long>(time.time_of_day().total_seconds());
    return three_numbers(seconds / 3600, seconds / 60 % 60, seconds % 60, ":");
}

std::string size_text(const connection_handle& catalog, long media_id) {
    const auto size = first_value(catalog, media_id, identifiers::file_size, metadata_type::integer_type);
    return size ? int_to_string(size->get_long()) : "";
}

std::string pixel_text(const connection_handle& catalog, long media_id) {
    const auto pixels = [&](std::string_view identifier) {
        const auto value = first_value(catalog, media_id, identifier, metadata_type::integer_type);
        return value ? value->get_int() : 0;
    };
    const int width = pixels(identifiers::image_width);
    const int height = pixels(identifiers::image_height);
    return width > 0 && height > 0 ? lmg_util::concat(int_to_string(width), "x", int_to_string(height)) : "";
}

}  // namespace

bool append_local_data_xml(const connection_handle& catalog, long media_id, std::string& xml) {
    const std::optional<std::string> file_name =
        stored_or([&] { return std::optional(kest::load_media(catalog, media_id).get_file_name()); }, {});
    if (!file_name) {
        return false;
    }
    const ptime time = stored_or([&] { return modification_time(catalog, media_id); }, {});
    const auto append_child = [&](std::string_view lead_in, std::string_view value) {
        append_attribute(lead_in, value, xml);
        xml += "/>";
    };
    append_child("<localdata><locallabel value = ", *file_name);
    append_child("<localdate value = ", time.is_special() ? "" : date_text(time));
    append_child("<localtime value = ", time.is_special() ? "" : time_text(time));
    append_child("<localfilesize value = ", stored_or([&] { return size_text(catalog, media_id); }, {}));
    append_child("<localpixel value = ", stored_or([&] { return pixel_text(catalog, media_id); }, {}));
    xml += "</localdata>";
    return true;
}

}  // namespace KOVA
