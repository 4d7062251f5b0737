#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/cow_ptr.h"

namespace nub {

/// The switch of all timing. The library never turns it on; set it before any timer or collector exists.
inline bool timing_enabled = false;

inline bool is_timing_enabled() noexcept {
    return timing_enabled;
}

/// Times its scope under a name, for every timer_statistics that is alive on the same thread.
/// While timing is off it costs one test of the switch.
class timer {
public:
    /// The name is `name` followed by `subject`; the two are joined only when timing is on.
    explicit timer(std::string_view name, std::string_view subject = {}) {
        if (is_timing_enabled()) {
            start(name, subject);
        }
    }

    explicit timer(const dbl::cow_ptr<std::string>& name) : timer(*name) {}

    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    ~timer() {
        if (impl_) {
            stop();
        }
    }

private:
    struct impl;

    void start(std::string_view name, std::string_view subject);
    void stop() noexcept;

    std::shared_ptr<impl> impl_;
};

}  // namespace nub
