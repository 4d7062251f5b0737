#include "support/utc_now.h"

#include <boost/date_time/posix_time/posix_time_duration.hpp>

#include "support/platform/clock.h"

namespace lmg_util {

boost::posix_time::ptime utc_now() {
    const boost::posix_time::ptime epoch(boost::gregorian::date(1970, 1, 1));
    return epoch + boost::posix_time::seconds(platform::read_utc_seconds());
}

}  // namespace lmg_util
