#include "support/timer_registry.h"

namespace nub {

timer_registry& timer_registry::of_this_thread() {
    thread_local timer_registry registry;
    return registry;
}

std::shared_ptr<timer_collector> timer_registry::add_collector() {
    std::erase_if(collectors_, [](const auto& collector) { return collector.expired(); });
    auto collector = std::make_shared<timer_collector>();
    collectors_.push_back(collector);
    return collector;
}

void timer_registry::start(const std::string& key, const dbl::cow_ptr<std::string>& display_name) {
    for (const auto& entry : collectors_) {
        if (const auto collector = entry.lock()) {
            ++collector->starts;
            timer_record& record = collector->records[key];
            record.display_name = display_name;
            record.stopwatch.restart();
        }
    }
}

void timer_registry::stop(const std::string& key) {
    for (const auto& entry : collectors_) {
        if (const auto collector = entry.lock()) {
            orvel::timer_t& stopwatch = collector->records[key].stopwatch;
            stopwatch.add_sample(stopwatch.stop());
        }
    }
}

}  // namespace nub
