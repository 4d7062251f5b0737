#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "database/entry_data.h"

// Searches speak of local days, and the catalog stores UTC. Whatever would lie beyond an end of the calendar
// is that end.

namespace kest_util {

boost::gregorian::date local_today();

// The midnight that begins the day so many days or months after `day`. A special value stays what it is.
boost::posix_time::ptime midnight_after_days(const boost::gregorian::date& day, long long days);
boost::posix_time::ptime midnight_after_months(const boost::gregorian::date& day, long long months);

/// The value to compare stored times with. Not-a-date-time gives NULL, with which no comparison holds.
dbl::entry_data utc_value(const boost::posix_time::ptime& local);

}  // namespace kest_util
