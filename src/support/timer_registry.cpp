#include "support/timer_registry.h"

#include <atomic>

namespace nub {
namespace {

/// Unlike a thread's key, it is not passed on to a later thread.
std::uint64_t thread_number() {
    static std::atomic<std::uint64_t> last_number;
    thread_local const std::uint64_t number = ++last_number;
    return number;
}

}  // namespace

timer_registry& timer_registry::instance() {
    static timer_registry registry;
    return registry;
}

std::shared_ptr<timer_collector> timer_registry::add_collector() {
    auto collector = std::make_shared<timer_collector>();
    const std::lock_guard lock(mutex_);
    std::erase_if(collectors_, [](const auto& entry) { return entry.second.expired(); });
    collectors_.emplace(thread_number(), collector);
    return collector;
}

void timer_registry::start(const std::string& key, const dbl::cow_ptr<std::string>& display_name) {
    for (const auto& collector : own_collectors()) {
        ++collector->starts;
        timer_record& record = collector->records[key];
        record.display_name = display_name;
        record.stopwatch.restart();
    }
}

void timer_registry::stop(const std::string& key) {
    for (const auto& collector : own_collectors()) {
        orvel::timer_t& stopwatch = collector->records[key].stopwatch;
        stopwatch.add_sample(stopwatch.stop());
    }
}

std::vector<std::shared_ptr<timer_collector>> timer_registry::own_collectors() {
    std::vector<std::shared_ptr<timer_collector>> alive;
    const std::lock_guard lock(mutex_);
    for (auto [entry, end] = collectors_.equal_range(thread_number()); entry != end; ++entry) {
        if (auto collector = entry->second.lock()) {
            alive.push_back(std::move(collector));
        }
    }
    return alive;
}

}  // namespace nub
