#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

#include "support/stopwatch.h"

namespace nub {

struct timer_collector;

/// Collects the timers that run on its thread while it lives, by their names. Times are in milliseconds.
/// While timing is off it collects nothing: every figure is 0 and the report is empty.
class timer_statistics {
public:
    explicit timer_statistics(std::string name = {});

    timer_statistics(const timer_statistics&) = delete;
    timer_statistics& operator=(const timer_statistics&) = delete;

    /// The report's total time is the sum of the spans from the construction or a restart to each stop.
    void restart();
    void stop();

    /// Asking about a key that no timer had makes it one of the keys that the report counts.
    double total_time(const std::string& key);
    std::size_t run_count(const std::string& key);
    double average_time(const std::string& key);

    /// Describes the `count` keys that took longest, the longest last; all keys when `count` is negative.
    void write_report(std::ostream& out, int count) const;
    std::string report(int count) const;

private:
    bool is_collecting() const noexcept;

    orvel::timer_t stopwatch_;
    std::string name_;
    std::shared_ptr<timer_collector> collector_;
};

}  // namespace nub
