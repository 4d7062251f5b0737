#pragma once

#include <utility>

#include <boost/date_time/posix_time/ptime.hpp>

namespace kest {

enum class date_precision { exact = 0, day = 1, month = 2, year = 3, none = 4 };

/// A time of which only so much is known.
struct partial_date {
    boost::posix_time::ptime date_time;
    date_precision precision = date_precision::exact;

    bool operator==(const partial_date&) const = default;
};

/// How a partial date is stored: from the start of its day, month or year to the start of the next.
/// An exact time is both ends of its range.
using date_range = std::pair<boost::posix_time::ptime, boost::posix_time::ptime>;

/// Throws std::out_of_range when the range would end after the year 9999.
date_range partial_date_range(const partial_date& date);
partial_date partial_date_from_range(const date_range& range);

partial_date make_undated_partial_date();

// The ends of the calendar, 1400 and 9999, which make the range of an item without a date.
boost::posix_time::ptime earliest_search_date();
boost::posix_time::ptime latest_search_date();
date_range full_search_date_range();

}  // namespace kest
