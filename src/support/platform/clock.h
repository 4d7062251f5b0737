#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// A fine counter that never runs backwards.
std::int64_t read_counter() noexcept;

/// The steps of that counter in one second.
std::int64_t counter_frequency() noexcept;

/// The whole seconds since 1970 began in UTC.
std::int64_t read_utc_seconds() noexcept;

/// A date and a time of day as people write them: January is month 1.
struct calendar_time {
    int year, month, day, hour, minute, second;
};

/// Conversions between the system's time zone and UTC. Nothing when the zone cannot be read, or for a time
/// before the year 1601.
std::optional<calendar_time> to_utc(const calendar_time& local);
std::optional<calendar_time> to_local(const calendar_time& utc);

}  // namespace platform
