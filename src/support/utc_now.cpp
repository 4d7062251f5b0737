#include "support/utc_now.h"

#include <chrono>

#include <boost/date_time/posix_time/posix_time_duration.hpp>

namespace lmg_util {

boost::posix_time::ptime utc_now() {
    // Not through time_t, which ends in 2038 on 32-bit Windows.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const boost::posix_time::ptime epoch(boost::gregorian::date(1970, 1, 1));
    return epoch + boost::posix_time::seconds(now.time_since_epoch().count());
}

}  // namespace lmg_util
