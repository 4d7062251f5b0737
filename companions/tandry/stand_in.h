#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "tandry/tandry.h"

// Steers the stand-in for the sync library.

namespace tandry::stand_in {

struct tag_record {
    std::string online_id{};
    std::uint32_t change_id = 0;
    std::string sync_info1{};
    std::string sync_info2{};

    bool operator==(const tag_record&) const = default;
};

/// All that the stand-in knows. It starts with a user who is signed in, and without a sync catalog.
struct state {
    std::string sync_catalog{};
    bool accepts_sync_catalog = true;
    std::string sync_data_folder{};

    bool signed_in = true;
    std::string ticket = "stand-in ticket";
    std::string user_id = "guest";

    std::unordered_map<std::uint32_t, tag_record> tags{};
    bool accepts_tags = true;

    /// Called first by every operation, with its name. It may throw.
    std::function<void(std::string_view operation)> on_call{};
};

/// Free to read and change. `current() = {}` starts afresh.
TANDRY_API state& current();

}  // namespace tandry::stand_in
