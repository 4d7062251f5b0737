#include "demo/stage.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "catalog/model/connection.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/query.h"
#include "catalog/store/transaction.h"
#include "catalog/util/catalog_location.h"
#include "catalog/util/tag_names.h"
#include "demo/sample_catalog.h"
#include "support/files.h"
#include "support/platform/files.h"
#include "tandry/stand_in.h"
#include "vrt/stand_in.h"

namespace demo {
namespace {

void steer_stand_ins() {
    tandry::stand_in::current() = {.sync_catalog = "some other catalog/", .user_id = std::string(user_id)};

    using namespace VRT::keys;
    using VRT::stand_in::dictionary;
    VRT::stand_in::current() = {
        .albums = {dictionary{
                       {title, "Anna's wedding"}, {online_id, "on-71"}, {rights, "r"}, {privacy, "public"}},
                   dictionary{{title, "Phone uploads"}, {online_id, "on-72"}}},
        .storage = dictionary{{storage_quota, "2147483648"}, {storage_used, "734003200"}},
    };
}

/// A catalog that the photo manager has not initialised yet has no place for albums.
void ensure_album_namespace(const kest::connection_handle& catalog) {
    if (!kest::custom_tag_namespace_exists(catalog, kest_util::collection_ns)) {
        std::cout << "The catalog has no album namespace yet; adding one.\n";
        kest::transaction adding(catalog);
        adding.begin();
        kest::create_custom_tag_namespace(catalog, kest_util::collection_ns);
        adding.end();
    }
}

sync_findings make_up_findings(const kest::connection_handle& catalog, const std::string& online_folder) {
    sync_findings findings{.online_folder = online_folder};
    if (const auto first = kest::query_t("SELECT id FROM media_table ORDER BY id", catalog).first_id()) {
        findings.conflict_ids.push_back(static_cast<int>(*first));
        const std::string path = online_folder + std::to_string(*first) + "/online.xml";
        lmg_util::create_parent_directories(path);
        write_file(path, R"(<onlinedata><onlinelabel value = "retouched online.jpg"/></onlinedata>)");
    }
    if (const auto last = kest::query_t("SELECT id FROM media_table ORDER BY id DESC", catalog).first_id()) {
        findings.deleted_ids.push_back(static_cast<int>(*last));
    }
    return findings;
}

}  // namespace

sync_findings set_stage(const std::string& folder) {
    steer_stand_ins();
    const std::string path = folder + kest_util::catalog_file_name();
    try {
        if (!kest_util::catalog_exists_in_folder(folder)) {
            std::cout << "Making a sample catalog.\n";
            make_sample_catalog(path);
        } else if (std::filesystem::is_empty(std::u8string(path.begin(), path.end()))) {
            throw std::runtime_error("The file is empty.");
        }
        const kest::connection catalog(kest::open_mode::must_exist, path);
        ensure_album_namespace(catalog.handle());
        return make_up_findings(catalog.handle(), folder + "online/");
    } catch (const std::exception& error) {
        throw std::runtime_error("This is no usable catalog. " + std::string(error.what()));
    }
}

void write_file(const std::string& path, std::string_view text) {
    if (!platform::replace_file(path, text)) {
        throw std::runtime_error("Cannot write " + path);
    }
}

}  // namespace demo
