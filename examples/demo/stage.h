#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the photo manager, sync and the online service would have done before the settings dialog opens.

namespace demo {

inline constexpr std::string_view user_id = "demo-user";

/// What sync has found out about the catalog's media.
struct sync_findings {
    std::vector<int> conflict_ids{};
    std::vector<int> deleted_ids{};
    std::string online_folder{};
};

/// Checks the folder's catalog or makes a sample there, signs a user in who has albums online, and makes up a
/// conflict and a deletion. Throws, with the reason, when the catalog is unusable.
sync_findings set_stage(const std::string& folder);

/// Throws when the file cannot be written.
void write_file(const std::string& path, std::string_view text);

}  // namespace demo
