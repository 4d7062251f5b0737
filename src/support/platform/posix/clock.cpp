#include "support/platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

using counter = std::chrono::steady_clock;

constexpr int first_year = 1601;
constexpr int base_year = 1900;

/// Takes the time to seconds since the epoch in one zone, and from there to a calendar in the other.
std::optional<calendar_time> convert(const calendar_time& time, std::time_t (*to_seconds)(std::tm*),
                                     std::tm* (*to_fields)(const std::time_t*, std::tm*)) {
    std::tm fields{};
    fields.tm_year = time.year - base_year;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    fields.tm_isdst = -1;
    // A result of -1 is also a time; only a day of the week that was not filled in tells of a failure.
    fields.tm_wday = -1;

    ::tzset();
    const std::time_t seconds = to_seconds(&fields);
    if (time.year < first_year || fields.tm_wday < 0 || to_fields(&seconds, &fields) == nullptr) {
        return std::nullopt;
    }
    return calendar_time{fields.tm_year + base_year,
                         fields.tm_mon + 1,
                         fields.tm_mday,
                         fields.tm_hour,
                         fields.tm_min,
                         fields.tm_sec};
}

}  // namespace

std::int64_t read_counter() noexcept {
    return counter::now().time_since_epoch().count();
}

std::int64_t counter_frequency() noexcept {
    return counter::duration(std::chrono::seconds(1)).count();
}

std::int64_t read_utc_seconds() noexcept {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
        .time_since_epoch()
        .count();
}

std::optional<calendar_time> to_utc(const calendar_time& local) {
    return convert(local, ::mktime, ::gmtime_r);
}

std::optional<calendar_time> to_local(const calendar_time& utc) {
    return convert(utc, ::timegm, ::localtime_r);
}

}  // namespace platform
