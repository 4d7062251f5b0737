#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "catalog/model/connection.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/transaction.h"
#include "database/errors.h"

namespace faults {

inline constexpr int turns = 40;

/// Repeats the step, whether it says "not yet" or meets the other writer's lock, for a few minutes at most.
template <class Step>
bool keep_trying(const Step& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            if (step()) {
                return true;
            }
        } catch (const dbl::database_busy_error&) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

/// One of two writers, 0 and 1, that count up the name of the first tag in "test_ns" by turns, adding a tag
/// under it each time. Each reads that name through its cache, so it moves on only if it notices the other's
/// commits.
inline bool take_turns(const kest::connection_handle& catalog, int writer) {
    return keep_trying([&] {
        kest::transaction turn(catalog);
        turn.begin();
        kest::tag counter = kest::get_custom_tag_namespace(catalog, "test_ns").get_children().front();
        const int count = std::stoi(counter.get_name());
        if (count < turns && count % 2 == writer) {
            kest::create_tag_under_tag(counter, std::to_string(count), {});
            counter.set_name(std::to_string(count + 1));
            turn.end();
        }
        return count == turns;
    });
}

}  // namespace faults
