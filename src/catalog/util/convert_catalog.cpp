/*
 * Upgrades a catalog file only if it exists and is reported as upgradable from version 8; the
 * progress callback always answers proceed, so it never stops the conversion.
 */
#include "catalog/util/convert_catalog.h"

#include "catalog/store/schema_check.h"
#include "catalog/store/upgrade.h"
#include "support/files.h"

namespace kest_util {

void convert_version8_catalog(const std::string& path) {
    constexpr kest::catalog_version_info version8{kest::version_status::upgradable, 8};
    if (lmg_util::path_exists(path) && kest::get_catalog_version_info(path) == version8) {
        kest::convert_catalog(path, [](int, int) { return qrx::progress_result::proceed; });
    }
}

}  // namespace kest_util
