#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sample_catalog.h"

// Each workload once more, straight on SQLite's C API: the same rows looked up and written in the same
// transactions. A floor opens the catalog as the library does, prepares each statement once, caches no row,
// and takes no mutex inside the engine. `folder` holds the catalog and ends with a separator.

namespace bench {

inline constexpr std::string_view options_xml = "<syncon value=\"true\"/>";

/// One element of an album selection, all of them at the top level.
struct selected_album {
    long local_id;  ///< 0 for an album that exists only online
    std::string online_id;
    std::string name;
    int status;
};

/// The settings document followed by the online one, which the membership library's account gives.
std::string floor_settings_xml(const std::string& folder);

/// The online document, from the membership library through its own interface. Throws when it refuses.
std::string floor_online_xml(const std::string& ticket);

void floor_save_selection(const std::string& folder, const std::vector<selected_album>& selection);
std::string floor_conflict_xml(const std::string& folder, const std::vector<int>& conflict_ids,
                               const std::string& online_folder);
void floor_import(const std::string& folder, const landmarks& known, const std::vector<photo>& photos);

}  // namespace bench
