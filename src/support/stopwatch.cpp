#include "support/stopwatch.h"

#include <algorithm>
#include <numeric>

namespace orvel {

double timer_t::stop() noexcept {
    stop_ = platform::read_counter();
    return elapsed();
}

double timer_t::elapsed() const noexcept {
    return static_cast<double>(stop_ - start_) / static_cast<double>(frequency_) * 1000;
}

double timer_t::sum() const noexcept {
    return std::accumulate(samples_.begin(), samples_.end(), 0.0);
}

double timer_t::average() const noexcept {
    return samples_.empty() ? 0 : sum() / static_cast<double>(samples_.size());
}

double timer_t::maximum() const noexcept {
    return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
}

}  // namespace orvel
