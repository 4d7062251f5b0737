#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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

/// The collectors of all threads; each operation concerns those of the thread that calls it. They are held
/// weakly, so each may end at any time and on any thread.
///
/// There is not one registry for each thread, as MinGW may free a thread's storage before it runs the
/// destructors in it.
class timer_registry {
public:
    static timer_registry& instance();

    /// A new collector, which takes part for as long as the caller keeps it.
    std::shared_ptr<timer_collector> add_collector();

    void start(const std::string& key, const dbl::cow_ptr<std::string>& display_name);
    void stop(const std::string& key);

private:
    std::vector<std::shared_ptr<timer_collector>> own_collectors();

    std::mutex mutex_;
    std::multimap<std::uint64_t, std::weak_ptr<timer_collector>> collectors_;  // by the thread's number
};

}  // namespace nub
