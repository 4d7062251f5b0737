#pragma once

#include <cstdint>
#include <vector>

#include "support/platform/clock.h"

namespace orvel {

/// A stopwatch that runs from its construction and keeps samples. All times are in milliseconds.
class timer_t {
public:
    void restart() noexcept { start_ = platform::read_counter(); }

    /// Notes the time and returns elapsed().
    double stop() noexcept;

    /// The time from the last start to the last stop.
    double elapsed() const noexcept;

    void add_sample(double time) { samples_.push_back(time); }
    const std::vector<double>& samples() const noexcept { return samples_; }

    /// Of the samples; each is 0 when there is none.
    double sum() const noexcept;
    double average() const noexcept;
    double maximum() const noexcept;

private:
    std::vector<double> samples_;
    std::int64_t frequency_ = platform::counter_frequency();
    std::int64_t start_ = platform::read_counter();
    std::int64_t stop_ = start_;
};

}  // namespace orvel
