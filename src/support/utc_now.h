#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

namespace lmg_util {

/// The current time in UTC, to the second.
boost::posix_time::ptime utc_now();

}  // namespace lmg_util
