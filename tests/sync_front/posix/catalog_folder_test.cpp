/*
 * Checks that a sync catalog folder whose name looks like a URI is used as the plain folder it
 * names. The tests work inside the sandbox, because such a name has to be relative to begin with
 * "file:".
 */
#include <filesystem>

#include "support/files.h"
#include "sync_front/front_test.h"

namespace {

namespace fs = std::filesystem;

class CatalogFolder : public fixtures::front_test {
protected:
    CatalogFolder() { fs::current_path(sandbox_.folder()); }
    ~CatalogFolder() override { fs::current_path(working_folder_); }

private:
    // Members are initialized before the constructor's body runs, so this is still the folder from
    // before the change.
    const fs::path working_folder_ = fs::current_path();
};

// SQLite as Debian builds it takes a name that begins with "file:" for a URI.
TEST_F(CatalogFolder, ThatBeginsLikeAUriIsAFolderAllTheSame) {
    close();
    // Read as a URI, the first name would lead into this folder, so no catalog may turn up here.
    fs::create_directory("cat");
    for (const std::string folder : {"file:cat/", "file:cat?mode=memory&/"}) {
        SCOPED_TRACE(folder);
        const std::string catalog = folder + "catalog.lmg7db";
        fs::create_directory(folder);
        fs::copy_file(catalog_path(), catalog);
        tandry_.sync_catalog = folder;

        EXPECT_EQ(KOVA::SaveSyncPrefs("<t localid='' b='' c='' d='A' e='1' f='' g='collection'/>",
                                      "<options/>", "ann"),
                  KOVA::no_error);
        EXPECT_EQ(
            fixtures::run_sql(sandbox_.path(catalog), "SELECT count(*) FROM tag_table WHERE name = 'A'"),
            fixtures::rows{"1"});
        EXPECT_NE(list(folder).settings.find("<tag label =\"A\""), std::string::npos);
        EXPECT_FALSE(lmg_util::path_exists("cat/catalog.lmg7db"));
    }
}

}  // namespace
