#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "fixtures/posix/special_files.h"
#include "fixtures/posix/without_privileges.h"
#include "fixtures/vanishing_files.h"
#include "support/files.h"
#include "sync_front/front_test.h"

namespace {

namespace fs = std::filesystem;

/// A sync catalog that the library finds there when it looks, and cannot open when it opens it.
class LostCatalog : public fixtures::front_test {
protected:
    LostCatalog() {
        close();
        tandry_.sync_catalog = sandbox_.path("lost/");
        fs::create_directory(tandry_.sync_catalog);
    }

    std::string lost_path(const std::string& name = "catalog.lmg7db") const {
        return tandry_.sync_catalog + name;
    }

    /// Each export that needs the catalog refuses it and writes nothing, after `lose` has readied the loss.
    void expect_refused_by_every_export(const std::function<void()>& lose) const {
        lose();
        EXPECT_EQ(KOVA::SaveSyncPrefs("<t localid='' b='' c='' d='A' e='1' f='' g='collection'/>",
                                      "<options/>", "ann"),
                  KOVA::connection_not_valid);
        EXPECT_FALSE(fs::exists(lost_path("syncdb")));

        lose();
        std::string xml;
        EXPECT_EQ(KOVA::GetManualConflictResolutionXML({1}, {1}, xml, "", ""), KOVA::connection_not_valid);
        EXPECT_EQ(xml, "<ManualConflictResolution><Conflicts>");

        lose();
        const listing listed = list(tandry_.sync_catalog);
        EXPECT_EQ(listed.result, KOVA::unknown_error);
        EXPECT_EQ(listed.settings, "");
        EXPECT_FALSE(fs::exists(lost_path("syncdb")));
    }

    /// The same in a child process that permissions bind, where an export that waits is stopped.
    void expect_refused_at_once_by_every_export() const {
        const int result = fixtures::without_privileges([this] {
            expect_refused_by_every_export([] {});
            return !HasFailure();
        });
        if (result == 2) {
            GTEST_SKIP() << "The privileges that override permissions could not be given up";
        }
        EXPECT_EQ(result, 0) << "-1 when an export was still waiting";
    }
};

TEST_F(LostCatalog, ThatIsTakenAwayJustBeforeItOpensIsNotMadeAgain) {
    const fixtures::vanishing_files taken_away;
    expect_refused_by_every_export([&] {
        fs::copy_file(catalog_path(), lost_path());
        ASSERT_TRUE(lmg_util::path_exists(lost_path()));
    });
    EXPECT_FALSE(fs::exists(lost_path()));
}

// The system gives up after 40 links, and SQLite follows more.
TEST_F(LostCatalog, ThatIsTheEndOfTooLongAChainOfLinksIsNotMade) {
    std::string link = lost_path();
    for (int number = 1; number <= 40; ++number) {
        fs::create_symlink("link" + std::to_string(number), link);
        link = lost_path("link" + std::to_string(number));
    }
    fs::create_symlink("missing", link);
    ASSERT_TRUE(lmg_util::path_exists(lost_path()));

    expect_refused_by_every_export([] {});
    EXPECT_FALSE(fs::exists(lost_path("missing")));
}

// The engine would read a device as an empty catalog and write into it, leaving a journal that would later
// take the real catalog back to nothing.
TEST_F(LostCatalog, ThatIsADeviceIsRefusedAndNothingIsMadeBesideIt) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "behind a link" : "in its place");
        const std::string device = linked ? lost_path("device") : lost_path();
        if (!fixtures::make_special_file("device", device)) {
            GTEST_SKIP() << "The system would not make a device: " << std::strerror(errno);
        }
        if (linked) {
            fs::create_symlink(device, lost_path());
        }
        expect_refused_by_every_export([] {});
        EXPECT_TRUE(fs::is_character_file(lost_path()));
        EXPECT_EQ(lmg_util::list_folder(tandry_.sync_catalog).size(), linked ? 4U : 3U) << "a file was made";
        fs::remove(lost_path());
    }
}

// Another program may put a device in the catalog's place just after the library has looked at it.
TEST_F(LostCatalog, StaysWholeWhileADeviceTakesItsPlaceAgainAndAgain) {
    const std::string device = lost_path("device");
    if (!fixtures::make_special_file("device", device)) {
        GTEST_SKIP() << "The system would not make a device: " << std::strerror(errno);
    }
    fs::copy_file(catalog_path(), lost_path());
    const auto exchange = [&] {
        ::renameat2(AT_FDCWD, lost_path().c_str(), AT_FDCWD, device.c_str(), RENAME_EXCHANGE);
    };
    const auto save = [](const std::string& album) {
        return KOVA::SaveSyncPrefs("<t localid='' b='' c='' d='" + album + "' e='1' f='' g='collection'/>",
                                   "<options/>", "ann");
    };
    fixtures::rows saved;
    {
        const std::jthread swapper([&](const std::stop_token& test) {
            while (!test.stop_requested()) {
                exchange();
            }
        });
        for (int round = 0; round < 100; ++round) {
            if (const std::string album = "Album " + std::to_string(round); save(album) == KOVA::no_error) {
                saved.push_back(album);
            }
            std::string xml;
            KOVA::GetManualConflictResolutionXML({1}, {}, xml, "", "");
            list(tandry_.sync_catalog);
        }
    }
    if (!fs::is_regular_file(lost_path())) {
        exchange();
    }

    EXPECT_FALSE(fs::exists(lost_path("catalog.lmg7db-journal")));
    ASSERT_EQ(save("Album after"), KOVA::no_error);
    saved.push_back("Album after");
    EXPECT_THAT(fixtures::run_sql(lost_path(), "SELECT name FROM tag_table WHERE name LIKE 'Album %'"),
                ::testing::IsSupersetOf(saved));
    EXPECT_EQ(fixtures::run_sql(lost_path(), "PRAGMA integrity_check"), fixtures::rows{"ok"});
}

// Where it may not write, the engine would open a pipe again for reading alone, and wait for a writer.
TEST_F(LostCatalog, ThatIsAPipeWhichMayOnlyBeReadIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(lost_path().c_str(), S_IRUSR | S_IRGRP | S_IROTH), 0) << std::strerror(errno);
    expect_refused_at_once_by_every_export();
}

// The engine reads a journal that it finds beside the catalog.
TEST_F(LostCatalog, WhoseJournalIsAPipeIsRefusedAtOnce) {
    fs::copy_file(catalog_path(), lost_path());
    ASSERT_EQ(::mkfifo(lost_path("catalog.lmg7db-journal").c_str(), S_IRUSR | S_IWUSR), 0)
        << std::strerror(errno);
    expect_refused_at_once_by_every_export();
    EXPECT_TRUE(fs::is_fifo(lost_path("catalog.lmg7db-journal")));
}

}  // namespace
