#include "support/time_zone.h"

#include "support/platform/clock.h"

namespace lmg_util {
namespace {

using boost::posix_time::ptime;
using platform::calendar_time;

constexpr int last_year = 9999;

ptime convert(const ptime& time, std::optional<calendar_time> (*conversion)(const calendar_time&)) {
    if (time.is_special() || time.date().year() == last_year) {
        return time;
    }
    const auto date = time.date().year_month_day();
    const auto clock = time.time_of_day();
    const auto result = conversion({date.year, date.month, date.day, static_cast<int>(clock.hours()),
                                    static_cast<int>(clock.minutes()), static_cast<int>(clock.seconds())});
    if (!result) {
        return time;
    }
    return {boost::gregorian::date(result->year, result->month, result->day),
            boost::posix_time::time_duration(result->hour, result->minute, result->second)};
}

}  // namespace

ptime local_to_utc(const ptime& local) {
    return convert(local, platform::to_utc);
}

ptime utc_to_local(const ptime& utc) {
    return convert(utc, platform::to_local);
}

}  // namespace lmg_util
