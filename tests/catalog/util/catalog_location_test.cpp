#include "catalog/util/catalog_location.h"

#include "catalog/util/preview_path.h"
#include "fixtures/sandbox.h"
#include "fixtures/throws.h"
#include "support/files.h"
#include "support/product.h"
#include "support/reg_key.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class CatalogLocation : public ::testing::Test {
protected:
    const fixtures::sandbox sandbox_;
};

using PreviewPath = CatalogLocation;

TEST_F(CatalogLocation, OnlyCatalogsDirectlyBelowAFolderAreFound) {
    for (const char* folder : {"", "all/", "all/A/", "all/Ü/", "all/C/deeper/"}) {
        fixtures::write_file(sandbox_.path(folder) + "catalog.lmg7db", "");
    }
    EXPECT_THAT(kest_util::find_catalogs_in_folder(sandbox_.path("all/")),
                UnorderedElementsAre(sandbox_.path("all/A\\"), sandbox_.path("all/Ü\\")));
    EXPECT_THAT(kest_util::find_catalogs_in_folder(sandbox_.path("missing/")), IsEmpty());
    EXPECT_FALSE(kest_util::catalog_exists_in_folder(sandbox_.path("all/A")));
}

TEST_F(CatalogLocation, SharedAndUserCatalogsLieInTheProductsFolders) {
    const std::string shared = lmg_util::get_special_folder_path(true) + "Orvel\\Lumigrove\\Catalogs\\";
    const std::string own = lmg_util::get_special_folder_path(false) + "Orvel\\Lumigrove\\Catalogs\\";
    fixtures::write_file(shared + "Ours\\catalog.lmg7db", "");
    fixtures::write_file(own + "Mine\\catalog.lmg7db", "");
    EXPECT_EQ(kest_util::default_catalogs_folder(), shared);
    EXPECT_THAT(kest_util::find_shared_catalogs(), Contains(shared + "Ours\\"));
    EXPECT_THAT(kest_util::find_user_catalogs(), Contains(own + "Mine\\"));
}

TEST_F(CatalogLocation, TheCurrentCatalogIsKeptInTheRegistry) {
    EXPECT_EQ(kest_util::get_current_catalog_path(), "");
    EXPECT_TRUE(kest_util::set_current_catalog_path("C:\\Fotos\\Über\\"));
    EXPECT_EQ(kest_util::get_current_catalog_path(), "C:\\Fotos\\Über\\");

    const auto key = lmg_util::reg_key_t::in_current_user(L"software\\orvel\\lumigrove\\7.0",
                                                          lmg_util::reg_key_t::key_read, /*open_now=*/true);
    EXPECT_EQ(key.get_string(L"CurrentCatalogPath", L""), L"C:\\Fotos\\Über\\");
}

TEST_F(PreviewPath, ItsPartsComeFromTheVolumeAndTheFileName) {
    EXPECT_EQ(kest_util::strip_extension("a.b.jpg"), "a.b");
    EXPECT_EQ(kest_util::strip_extension("name"), "name");
    EXPECT_EQ(kest_util::strip_extension(".hidden"), "");
    EXPECT_EQ(kest_util::preview_volume_folder("//srv/photos/2008"), "srv_photos_2008");
    EXPECT_EQ(kest_util::preview_volume_folder("C:/Pictures"), "C:/Pictures");
}

TEST_F(PreviewPath, ATakenNameGetsANumber) {
    EXPECT_EQ(kest_util::make_preview_path(sandbox_.folder(), "//srv/share", "IMG.tif"),
              "previews/srv_share/IMG.jpg");
    EXPECT_TRUE(lmg_util::path_exists(sandbox_.path("previews/srv_share")));
    fixtures::write_file(sandbox_.path("previews/srv_share/IMG.jpg"), "");
    EXPECT_EQ(kest_util::make_preview_path(sandbox_.folder(), "//srv/share", "IMG.png"),
              "previews/srv_share/IMG-1.jpg");
}

TEST_F(PreviewPath, NeverLeadsOutOfThePreviewsFolder) {
    const std::string catalog = sandbox_.path("catalog/");
    const std::pair<const char*, const char*> escapes[] = {
        {"..", "a.png"},      {"//..", "a.png"},   {"v\\..\\..\\out", "a.png"},
        {"v", "../../a.png"}, {"./", "..\\a.png"},
    };
    for (const auto& escape : escapes) {
        EXPECT_THROW(kest_util::make_preview_path(catalog, escape.first, escape.second),
                     std::invalid_argument)
            << escape.first << " " << escape.second;
    }
    EXPECT_FALSE(lmg_util::path_exists(catalog));
    EXPECT_EQ(kest_util::make_preview_path(catalog, "..v", "a..b.png"), "previews/..v/a..b.jpg");
}

}  // namespace
