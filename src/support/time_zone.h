#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

// Conversions between the system's time zone and UTC, in whole seconds. A time in the year 9999 (the end of
// "undated"), one before 1601, a special value, and any time when the zone cannot be read, come back as they
// are.

namespace lmg_util {

boost::posix_time::ptime local_to_utc(const boost::posix_time::ptime& local);
boost::posix_time::ptime utc_to_local(const boost::posix_time::ptime& utc);

}  // namespace lmg_util
