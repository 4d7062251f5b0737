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

std::optional<calendar_time> to_utc(const calendar_time& local) {
    return convert(local, ::TzSpecificLocalTimeToSystemTime);
}

std::optional<calendar_time> to_local(const calendar_time& utc) {
    return convert(utc, ::SystemTimeToTzSpecificLocalTime);
}

}  // namespace platform
