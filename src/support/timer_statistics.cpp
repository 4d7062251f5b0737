#include "support/timer_statistics.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "support/timer.h"
#include "support/timer_registry.h"

namespace nub {
namespace {

using keyed_record = std::pair<std::string, timer_record>;

std::vector<keyed_record> longest_records(const timer_collector& collector, int count) {
    std::vector<keyed_record> records(collector.records.begin(), collector.records.end());
    std::stable_sort(records.begin(), records.end(), [](const keyed_record& a, const keyed_record& b) {
        return a.second.stopwatch.sum() < b.second.stopwatch.sum();
    });
    if (count >= 0 && std::cmp_less(count, records.size())) {
        records.erase(records.begin(), records.end() - count);
    }
    return records;
}

void write_record(std::ostream& out, const std::string& key, const timer_record& record) {
    const orvel::timer_t& times = record.stopwatch;
    const std::size_t runs = times.samples().size();
    if (runs == 0) {
        return;
    }
    if (*record.display_name == key) {
        out << "  " << key << ": \n";
    } else {
        out << "  " << *record.display_name << ", " << key << ":\n";
    }
    out << "    " << times.sum();
    if (runs == 1) {
        out << "ms total time (ran 1 time).\n";
    } else {
        out << "ms total time.  Ran " << runs << " times -- " << times.average() << "ms average time. --"
            << times.maximum() << "ms max single time.\n";
    }
}

}  // namespace

timer_statistics::timer_statistics(std::string name)
    : name_(std::move(name)),
      collector_(is_timing_enabled() ? timer_registry::instance().add_collector() : nullptr) {}

void timer_statistics::restart() {
    if (is_collecting()) {
        stopwatch_.restart();
    }
}

void timer_statistics::stop() {
    if (is_collecting()) {
        stopwatch_.add_sample(stopwatch_.stop());
    }
}

double timer_statistics::total_time(const std::string& key) {
    return is_collecting() ? collector_->records[key].stopwatch.sum() : 0;
}

std::size_t timer_statistics::run_count(const std::string& key) {
    return is_collecting() ? collector_->records[key].stopwatch.samples().size() : 0;
}

double timer_statistics::average_time(const std::string& key) {
    return is_collecting() ? collector_->records[key].stopwatch.average() : 0;
}

void timer_statistics::write_report(std::ostream& out, int count) const {
    if (!is_collecting()) {
        return;
    }
    out << name_ << ":\n"
        << "  Total time: " << stopwatch_.sum() << " ms.\n"
        << "  Timers instantiated: " << collector_->starts << " timer keys: " << collector_->records.size()
        << '\n';
    for (const auto& [key, record] : longest_records(*collector_, count)) {
        write_record(out, key, record);
    }
}

std::string timer_statistics::report(int count) const {
    std::ostringstream out;
    write_report(out, count);
    return out.str();
}

bool timer_statistics::is_collecting() const noexcept {
    return is_timing_enabled() && collector_ != nullptr;
}

}  // namespace nub
