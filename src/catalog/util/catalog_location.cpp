/*
 * Builds the paths at which catalogs are looked for, lists the catalogs found there, and keeps the
 * path of the current one in the registry. A folder counts as a catalog when the catalog file is
 * accessible in it. Paths are joined by plain concatenation, so the closing separator has to be
 * there already.
 */
#include "catalog/util/catalog_location.h"

#include "support/files.h"
#include "support/product.h"
#include "support/reg_key.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace kest_util {
namespace {

using lmg_util::concat;
using lmg_util::reg_key_t;

constexpr const wchar_t* current_catalog_value = L"CurrentCatalogPath";

std::string catalogs_folder(bool common) {
    return lmg_util::get_product_folder_path(common, "Lumigrove", "") + "Catalogs\\";
}

reg_key_t open_product_key(std::uint32_t access) {
    return reg_key_t::in_current_user(L"software\\orvel\\lumigrove\\7.0", access, /*open_now=*/true);
}

}  // namespace

std::string catalog_file_name() {
    return "catalog.lmg7db";
}

std::string catalog_file_extension() {
    return "lmg7db";
}

std::string thumbnail_cache_file_name() {
    return "thumb.5.cache";
}

std::string default_catalogs_folder() {
    return catalogs_folder(/*common=*/true);
}

bool catalog_exists_in_folder(std::string_view folder) {
    return lmg_util::is_accessible(concat(folder, catalog_file_name()));
}

std::vector<std::string> find_catalogs_in_folder(std::string_view folder) {
    std::vector<std::string> catalogs;
    for (const std::string& name : lmg_util::list_folder(folder)) {
        // For the folder "D:\Pics\" and the entry "Trip" this gives "D:\Pics\Trip\". A plain file
        // needs no test of its own, since no catalog file can be reached below it. The entries "."
        // and ".." are skipped because they would report the folder itself or its parent.
        std::string candidate = concat(folder, name, "\\");
        if (name != "." && name != ".." && catalog_exists_in_folder(candidate)) {
            catalogs.push_back(std::move(candidate));
        }
    }
    return catalogs;
}

std::vector<std::string> find_shared_catalogs() {
    return find_catalogs_in_folder(catalogs_folder(/*common=*/true));
}

std::vector<std::string> find_user_catalogs() {
    return find_catalogs_in_folder(catalogs_folder(/*common=*/false));
}

std::string get_current_catalog_path() {
    return utf16_to_utf8(open_product_key(reg_key_t::key_read).get_string(current_catalog_value, L""));
}

// The registry holds UTF-16 and callers use UTF-8. True means that the write returned status 0.
bool set_current_catalog_path(std::string_view path) {
    return open_product_key(reg_key_t::key_write).set_string(current_catalog_value, utf8_to_utf16(path)) == 0;
}

}  // namespace kest_util
