#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/cow_ptr.h"
#include "support/stopwatch.h"

// Where timers and the statistics that collect them meet.

namespace nub {

struct timer_record {
    dbl::cow_ptr<std::string> display_name;
    orvel::timer_t stopwatch;
};

/// What one timer_statistics has seen.
struct timer_collector {
    std::map<std::string, timer_record> records;
    std::size_t starts = 0;
};

/// The collectors of one thread. They are held weakly, so each may end at any time and on any thread.
class timer_registry {
public:
    static timer_registry& of_this_thread();

    /// A new collector, which takes part for as long as the caller keeps it.
    std::shared_ptr<timer_collector> add_collector();

    void start(const std::string& key, const dbl::cow_ptr<std::string>& display_name);
    void stop(const std::string& key);

private:
    std::vector<std::weak_ptr<timer_collector>> collectors_;
};

}  // namespace nub
