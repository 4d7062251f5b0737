#pragma once

#include <string_view>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "catalog/model/metadata_item.h"
#include "catalog/store/connection_handle.h"

// A day note is a value of the catalog whose text begins with its day: "20080301-Birthday".
// Finding notes throws std::runtime_error in a catalog that lacks their description.

namespace kest_util {

/// The prefix is matched by SQL's LIKE, wildcards included.
std::vector<kest::metadata_item> find_day_note_items(const kest::connection_handle& handle,
                                                     std::string_view prefix);
std::vector<kest::metadata_item> find_day_notes(const kest::connection_handle& handle,
                                                boost::gregorian::date day);
std::vector<kest::metadata_item> get_day_notes_of_year(const kest::connection_handle& handle, int year);

/// Replaces the day's note, or adds one. Needs an open catalog transaction.
kest::metadata_item set_day_note(const kest::connection_handle& handle, boost::gregorian::date day,
                                 std::string_view note);

}  // namespace kest_util
