#include "sync_front/sync_catalog.h"

#include "catalog/util/catalog_location.h"
#include "sync_front/guarded.h"
#include "tandry/tandry.h"

namespace KOVA {

std::string sync_catalog_file() {
    const std::string folder = tandry::management::get_sync_catalog();
    return folder.empty() ? "" : folder + kest_util::catalog_file_name();
}

bool change_sync_catalog(const std::string& folder) {
    return tandry::management::set_sync_catalog(folder) == tandry::no_error;
}

std::unique_ptr<kest::connection> try_open_sync_catalog() noexcept {
    return guarded(
        [] { return std::make_unique<kest::connection>(kest::open_mode::must_exist, sync_catalog_file()); },
        nullptr);
}

}  // namespace KOVA
