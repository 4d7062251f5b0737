#include "support/platform/clock.h"

#include <windows.h>

namespace platform {
namespace {

template <class Conversion>
std::optional<calendar_time> convert(const calendar_time& time, Conversion conversion) {
    SYSTEMTIME from{};
    from.wYear = static_cast<WORD>(time.year);
    from.wMonth = static_cast<WORD>(time.month);
    from.wDay = static_cast<WORD>(time.day);
    from.wHour = static_cast<WORD>(time.hour);
    from.wMinute = static_cast<WORD>(time.minute);
    from.wSecond = static_cast<WORD>(time.second);

    TIME_ZONE_INFORMATION zone;
    SYSTEMTIME to;
    if (::GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID || !conversion(&zone, &from, &to)) {
        return std::nullopt;
    }
    return calendar_time{to.wYear, to.wMonth, to.wDay, to.wHour, to.wMinute, to.wSecond};
}

}  // namespace

std::int64_t read_counter() noexcept {
    LARGE_INTEGER count;
    ::QueryPerformanceCounter(&count);
    return count.QuadPart;
}

std::int64_t counter_frequency() noexcept {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

// Not by std::chrono::system_clock, which in this run-time goes through 32-bit seconds and ends in 2038.
std::int64_t read_utc_seconds() noexcept {
    constexpr std::int64_t ticks_per_second = 10'000'000;
    constexpr std::int64_t seconds_from_1601_to_1970 = 11'644'473'600;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const std::int64_t ticks = std::int64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
    return ticks / ticks_per_second - seconds_from_1601_to_1970;
}

std::optional<calendar_time> to_utc(const calendar_time& local) {
    return convert(local, ::TzSpecificLocalTimeToSystemTime);
}

std::optional<calendar_time> to_local(const calendar_time& utc) {
    return convert(utc, ::SystemTimeToTzSpecificLocalTime);
}

}  // namespace platform
