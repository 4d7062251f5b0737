#include "support/product.h"

#include "support/platform/folders.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace lmg_util {
namespace {

constexpr std::string_view maker = "Orvel";

std::string product_path(std::string_view base, std::string_view product, std::string_view below) {
    return concat(base, maker, "\\", product, "\\", below, below.empty() ? "" : "\\");
}

}  // namespace

std::string get_special_folder_path(bool common) {
    std::string folder = common ? platform::application_data_folder(platform::data_owner::all_users) : "";
    if (folder.empty()) {
        folder = platform::application_data_folder(platform::data_owner::current_user);
    }
    if (!folder.empty() && !folder.ends_with('\\')) {
        folder += '\\';
    }
    return folder;
}

std::string get_product_folder_path(bool common, std::string_view product, std::string_view sub_folder) {
    return product_path(get_special_folder_path(common), product, sub_folder);
}

std::wstring get_product_registry_path(std::string_view product, std::string_view sub_key) {
    return utf8_to_utf16(product_path("Software\\", product, sub_key));
}

}  // namespace lmg_util
