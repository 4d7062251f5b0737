#include <filesystem>

#include <gmock/gmock.h>

#include "catalog/util/catalog_location.h"
#include "fixtures/sandbox.h"

namespace {

// Permissions would not stop the superuser, but a link to itself stops everybody.
TEST(ClosedFolder, HoldsNoCatalog) {
    const fixtures::sandbox sandbox;
    std::filesystem::create_directory_symlink("loop", sandbox.path("loop"));
    EXPECT_THAT(kest_util::find_catalogs_in_folder(sandbox.folder()), ::testing::IsEmpty());
}

}  // namespace
