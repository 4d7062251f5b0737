#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sample_catalog.h"

namespace bench {

/// One job done in two ways, each on the catalog in a folder of its own. Both return what they have to show
/// beside the catalog's rows.
struct workload {
    using job = std::function<std::string(const std::string& folder)>;

    std::string name;
    job library;
    job floor;
};

/// The sizes follow the catalog's: for 100,000 media, 1,000 entries, ids and online albums, and 10,000
/// imported photos. `online_folder` gets the files that the conflicts refer to. The listing gives the
/// membership library's stand-in an account with those online albums, which stays for all that follows.
workload settings_xml(int media_count);
workload save_selection(const landmarks& known);
workload conflict_xml(const landmarks& known, const std::string& online_folder);
workload photo_import(const landmarks& known, int media_count);

}  // namespace bench
