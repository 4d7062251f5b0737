/*
 * Opens catalogs at paths that are not plain catalog files. Paths that end in a special file,
 * directly or through a link, must be refused in both open modes with nothing in the folder
 * changed. Links that end in a catalog, or in a free name, must work like the path they stand for.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "catalog/store/errors.h"
#include "catalog/store/query.h"
#include "fixtures/catalog/catalog_test.h"
#include "fixtures/posix/special_files.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

using CatalogPath = fixtures::catalog_test;

// The engine would read a device as an empty file and write a catalog into it, leaving a journal beside it
// that would later take a real catalog back to nothing.
TEST_F(CatalogPath, IsOpenedOnlyWhereItLeadsToARegularFile) {
    close();
    std::string device_refused;
    for (const std::string_view kind : fixtures::special_files) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (linked ? " behind a link" : ""));
            // Each kind gets one folder for the direct case and one for the linked case, so the
            // entry count below is not mixed up with another round.
            const std::string folder = sandbox_.path(std::string(kind) + (linked ? " linked/" : "/"));
            fs::create_directory(folder);
            const std::string special = folder + std::string(kind);
            if (!fixtures::make_special_file(kind, special)) {
                ASSERT_EQ(kind, "device") << std::strerror(errno);
                // Only a device may fail to be made; the assertion above ends the test for another
                // kind.
                device_refused = std::strerror(errno);
                continue;
            }
            const std::string path = linked ? folder + "catalog.lmg7db" : special;
            if (linked) {
                fs::create_symlink(special, path);
            }
            // status follows links, so this is the type of the special file itself even when path
            // is the link.
            const fs::file_type type = fs::status(path).type();
            for (const auto mode : {kest::open_mode::must_exist, kest::open_mode::create_if_missing}) {
                EXPECT_THROW(kest::connection(mode, path), kest::database_corrupt_error);
            }
            EXPECT_EQ(fs::status(path).type(), type);
            EXPECT_EQ(lmg_util::list_folder(folder).size(), linked ? 4U : 3U) << "a file was made";
        }
    }
    // Skipping waits until after the loop, so the other kinds have been checked by then.
    if (!device_refused.empty()) {
        GTEST_SKIP() << "No device was tried, as the system would not make one: " << device_refused;
    }
}

TEST_F(CatalogPath, LeadsThroughLinksToACatalogOrToWhereOneIsMade) {
    close();
    // A relative target is resolved from the folder of the link, so both names mean files beside
    // it.
    fs::create_symlink("catalog.lmg7db", sandbox_.path("existing"));
    fs::create_symlink("new.lmg7db", sandbox_.path("missing"));

    EXPECT_NO_THROW(kest::connection(kest::open_mode::must_exist, sandbox_.path("existing")));
    const kest::connection created(kest::open_mode::create_if_missing, sandbox_.path("missing"));
    EXPECT_EQ(kest::query_t("SELECT version_number FROM version_table", created.handle()).first_id(), 9);
    EXPECT_TRUE(fs::is_symlink(sandbox_.path("missing")));
    EXPECT_TRUE(fs::is_regular_file(sandbox_.path("new.lmg7db")));
}

}  // namespace
