/*
 * Stores notes for calendar days as string values that belong to the catalog rather than to a tag
 * or a medium. The day is kept only as the start of the text, so searches by day or by year are
 * prefix matches on the value.
 */
#include "catalog/util/day_notes.h"

#include "catalog/model/metadata_description.h"
#include "catalog/model/metadata_view.h"
#include "catalog/store/query.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "support/text/classic_format.h"
#include "support/text/concat.h"
#include "support/text/iso_time.h"

namespace kest_util {
namespace {

using kest::connection_handle;
using kest::metadata_item;

std::string to_iso_text(boost::gregorian::date day) {
    const std::string midnight = lmg_util::to_iso_text(boost::posix_time::ptime(day));
    // Cuts off the time: "20080301T000000" becomes "20080301".
    return midnight.substr(0, midnight.find('T'));
}

}  // namespace

std::vector<metadata_item> find_day_note_items(const connection_handle& handle, std::string_view prefix) {
    const auto description = kest::get_metadata_description_by_identifier(handle, identifiers::day_note);
    const std::vector<long> ids = kest::query_t(
                                      "SELECT md.id FROM metadata_string_table AS md\n"
                                      "WHERE md.description_id = :desc_id AND md.value LIKE :date_match",
                                      handle)
                                      .bind(":desc_id", description.get_id())
                                      .bind(":date_match", lmg_util::concat(prefix, "%"))
                                      .ids();
    std::vector<metadata_item> notes;
    for (const long id : ids) {
        notes.push_back(kest::metadata_view_t(handle).get_item(id, description));
    }
    return notes;
}

std::vector<metadata_item> find_day_notes(const connection_handle& handle, boost::gregorian::date day) {
    return find_day_note_items(handle, to_iso_text(day));
}

std::vector<metadata_item> get_day_notes_of_year(const connection_handle& handle, int year) {
    // Four digits with leading zeros match the start of the stored day: 2008 searches for "2008%".
    return find_day_note_items(handle, lmg_util::classic_format("%04d", year));
}

metadata_item set_day_note(const connection_handle& handle, boost::gregorian::date day,
                           std::string_view note) {
    const kest::metadata_view_t view(handle);
    // Has to come before find_day_notes, which throws when the description does not exist yet.
    const auto description =
        create_or_load_metadata_description(handle, identifiers::day_note, kest::metadata_type::string_type);
    const std::string text = lmg_util::classic_format("%1%-%2%", to_iso_text(day), note);
    const std::vector<metadata_item> existing = find_day_notes(handle, day);
    // Id 0 marks an item that is not stored yet and leads to create_unassociated. Otherwise the
    // item takes the id of the first match and set_value overwrites that row; further matches for
    // the day stay as they are.
    metadata_item item(text, description, existing.empty() ? 0 : existing.front().get_id());
    if (item.has_id()) {
        view.set_value(item);
    } else {
        view.create_unassociated(item);
    }
    return item;
}

}  // namespace kest_util
