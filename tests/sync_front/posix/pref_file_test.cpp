/*
 * Checks how the options file of the signed-in user is treated when the file system gets in the
 * way: a full disk, special files, links to nothing and a very long file. Reading falls back on
 * the defaults and still reports success, while a write that cannot be done fails and leaves what
 * was there.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/posix/file_size_limit.h"
#include "fixtures/posix/special_files.h"
#include "sync_front/front_test.h"

namespace {

namespace fs = std::filesystem;

using PrefFile = fixtures::front_test;

/// All that this process has read so far, from files, pipes and devices alike.
std::size_t bytes_read() {
    // Linux gives the count on the first line of this file, as "rchar:" and a number. It covers
    // what read calls returned, even when it came from the cache.
    std::ifstream counts("/proc/self/io");
    std::string name;
    std::size_t count = 0;
    counts >> name >> count;
    EXPECT_EQ(name, "rchar:");
    return count;
}

TEST_F(PrefFile, StaysWholeWhenTheDiskFillsUp) {
    fixtures::write_file(pref_path(), "the earlier options");
    {
        // No file may grow beyond 10 bytes while this object lives. The earlier text is longer and
        // was written before, so it would be damaged if the new one were written straight over it.
        const fixtures::file_size_limit full_disk(10);
        EXPECT_FALSE(KOVA::SetSyncPrefs({}));
    }
    EXPECT_EQ(fixtures::read_file(pref_path()), "the earlier options");
}

TEST_F(PrefFile, ThatIsNoRegularFileIsNeitherReadNorReplaced) {
    fs::create_directory(sandbox_.path("syncdb"));
    std::string device_refused;
    for (const std::string_view kind : fixtures::special_files) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (linked ? " behind a link" : ""));
            // For a link, the special file is made beside it in the sandbox, and the options path
            // only points there.
            const std::string path = linked ? sandbox_.path(kind) : pref_path();
            if (!fixtures::make_special_file(kind, path)) {
                // Only a device may be refused by the system, so a failure with another kind ends
                // the test.
                ASSERT_EQ(kind, "device") << std::strerror(errno);
                device_refused = std::strerror(errno);
                continue;
            }
            // status() follows links, so this is the type of the special file itself in both
            // cases.
            const fs::file_type type = fs::status(path).type();
            if (linked) {
                fs::create_symlink(path, pref_path());
            }
            KOVA::SyncPrefs prefs;
            EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
            EXPECT_TRUE(prefs.askBeforeDelete);
            EXPECT_FALSE(KOVA::SetSyncPrefs(prefs));
            EXPECT_EQ(fs::status(pref_path()).type(), type);
            EXPECT_EQ(fs::is_symlink(pref_path()), linked);
            fs::remove(pref_path());
            fs::remove(path);
        }
    }
    // The skip waits until the end, so the other kinds have been tested by then.
    if (!device_refused.empty()) {
        GTEST_SKIP() << "No device was tried, as the system would not make one: " << device_refused;
    }
}

TEST_F(PrefFile, ThatIsALinkToNothingStaysALinkToTheFileThatIsMade) {
    fs::create_directory(sandbox_.path("syncdb"));
    // The target is relative to the folder of the link, so it leads from syncdb up into the
    // sandbox.
    fs::create_symlink("../ann.pref", pref_path());
    KOVA::SyncPrefs prefs;
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    EXPECT_EQ(fixtures::read_file(sandbox_.path("ann.pref")), fixtures::default_prefs);
    prefs.syncOn = true;
    EXPECT_TRUE(KOVA::SetSyncPrefs(prefs));
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    EXPECT_TRUE(prefs.syncOn);
    EXPECT_TRUE(fs::is_symlink(pref_path()));

    // Where the folder that it leads into is missing, nothing is made.
    fs::remove(pref_path());
    fs::create_symlink("../missing/ann.pref", pref_path());
    // The options were on before this call, so finding them off shows that the defaults were
    // filled in.
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    EXPECT_FALSE(prefs.syncOn);
    EXPECT_FALSE(KOVA::SetSyncPrefs(prefs));
    EXPECT_TRUE(fs::is_symlink(pref_path()));
    EXPECT_FALSE(fs::exists(sandbox_.path("missing")));
}

// Past the first line, there is much more that is not read.
TEST_F(PrefFile, IsReadNoFurtherThanItsFirstLine) {
    // The file holds 1,638,400 bytes after its first line, and at most 32,768 may be read. That
    // allowance also has to cover reading the counter.
    constexpr std::size_t block = 16384;
    fixtures::write_file(pref_path(), "<syncon value = \"true\"/>\n" + std::string(100 * block, 'x'));
    const std::size_t before = bytes_read();
    KOVA::SyncPrefs prefs;
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    EXPECT_LE(bytes_read() - before, 2 * block);
    EXPECT_TRUE(prefs.syncOn);
}

}  // namespace
