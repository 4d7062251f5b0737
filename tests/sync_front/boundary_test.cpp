#include <filesystem>

#include "fixtures/catalog/literal_catalogs.h"
#include "support/files.h"
#include "sync_front/front_test.h"

namespace {

using fixtures::read_file, fixtures::write_file;

class Boundary : public fixtures::front_test {
protected:
    /// Gives the test a new sync catalog folder, and returns the path of its catalog file.
    std::string use_folder(const std::string& name) {
        tandry_.sync_catalog = sandbox_.path(name + "/");
        lmg_util::create_parent_directories(tandry_.sync_catalog);
        return tandry_.sync_catalog + "catalog.lmg7db";
    }

    void expect_catalog_refused() const {
        const listing listed = list(tandry_.sync_catalog);
        EXPECT_EQ(listed.result, KOVA::unknown_error);
        EXPECT_THAT(listed.debugger_lines, ::testing::ElementsAre("0", "Quorvant : Unhandled Exception."));
        EXPECT_THAT(listed.online, ::testing::EndsWith("</syncsettings>"));
        EXPECT_EQ(listed.settings, "");

        EXPECT_EQ(KOVA::SaveSyncPrefs("<all/>", "<options/>", "ann"), KOVA::connection_not_valid);
        EXPECT_FALSE(lmg_util::path_exists(tandry_.sync_catalog + "syncdb"));

        std::string xml = "replaced";
        EXPECT_EQ(KOVA::GetManualConflictResolutionXML({1}, {1}, xml, "", ""), KOVA::connection_not_valid);
        EXPECT_EQ(xml, "<ManualConflictResolution><Conflicts>");
    }
};

TEST_F(Boundary, AMissingCatalogIsNotCreated) {
    const std::string path = use_folder("missing");
    expect_catalog_refused();
    EXPECT_FALSE(lmg_util::path_exists(path));
}

TEST_F(Boundary, WithoutASyncCatalogTheOneInTheWorkingDirectoryIsNotOpened) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(sandbox_.folder());
    tandry_.sync_catalog = "";
    expect_catalog_refused();
    std::filesystem::current_path(before);
}

TEST_F(Boundary, AFileThatIsNoCurrentCatalogStaysAsItWas) {
    close();
    const std::string good = read_file(catalog_path());
    write_file(use_folder("text"), std::string(5000, 'x'));
    write_file(use_folder("cut short"), good.substr(0, good.size() / 2));
    write_file(use_folder("newer"), good);
    fixtures::run_sql(use_folder("newer"), "UPDATE version_table SET version_number = 10");
    fixtures::write_old_catalog(use_folder("older"), 8);
    fixtures::run_sql(use_folder("foreign"), "CREATE TABLE recipes (name)");

    for (const char* const name : {"text", "cut short", "newer", "older", "foreign"}) {
        SCOPED_TRACE(name);
        const std::string path = use_folder(name);
        const std::string before = read_file(path);
        expect_catalog_refused();
        EXPECT_TRUE(read_file(path) == before);
    }
}

TEST_F(Boundary, ALockedCatalogIsRefusedUntilTheLockEnds) {
    const long before = change_id();
    abandon([&] { expect_catalog_refused(); });
    EXPECT_EQ(change_id(), before);
    EXPECT_EQ(list().result, KOVA::no_error);
}

TEST_F(Boundary, NoExceptionLeavesAnExport) {
    tandry_.on_call = [](std::string_view) { throw 42; };
    KOVA::SyncPrefs prefs;
    std::string xml;
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    EXPECT_TRUE(prefs.askBeforeDelete);
    EXPECT_FALSE(KOVA::SetSyncPrefs(prefs));
    EXPECT_FALSE(KOVA::ChangeCatalog());
    EXPECT_EQ(KOVA::SaveSyncPrefs("<all/>", "<options/>", "ann"), KOVA::connection_not_valid);
    EXPECT_EQ(KOVA::GetManualConflictResolutionXML({}, {}, xml, "", ""), KOVA::connection_not_valid);

    tandry_.on_call = [calls = 0](std::string_view) mutable {
        if (++calls > 1) {
            throw 42;
        }
    };
    EXPECT_EQ(KOVA::SaveSyncPrefs("<all/>", "<options/>", "ann"), KOVA::unknown_error);
}

TEST_F(Boundary, TheServerTimeNeedsNoTicketAndIsWrittenOnlyOnSuccess) {
    std::string time = "replaced";
    vrt_.server_time = "noon";
    EXPECT_TRUE(KOVA::GetCurrentServerTimeFromVRT(time));
    EXPECT_EQ(vrt_.ticket, "");

    vrt_ = {.time_result = 1, .live_objects = vrt_.live_objects};
    EXPECT_FALSE(KOVA::GetCurrentServerTimeFromVRT(time));
    vrt_ = {.entry_point_result = 1, .live_objects = vrt_.live_objects};
    EXPECT_FALSE(KOVA::GetCurrentServerTimeFromVRT(time));
    EXPECT_EQ(time, "noon");
}

}  // namespace
