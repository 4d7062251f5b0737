#include <filesystem>

#include <sys/stat.h>

#include "fixtures/posix/file_size_limit.h"
#include "sync_front/front_test.h"

namespace {

using PrefFile = fixtures::front_test;

TEST_F(PrefFile, StaysWholeWhenTheDiskFillsUp) {
    fixtures::write_file(pref_path(), "the earlier options");
    {
        const fixtures::file_size_limit full_disk(10);
        EXPECT_FALSE(KOVA::SetSyncPrefs({}));
    }
    EXPECT_EQ(fixtures::read_file(pref_path()), "the earlier options");
}

// Permissions would not stop the superuser from reading, but a socket stops everybody.
TEST_F(PrefFile, ThatCannotBeReadIsNotReplacedByTheDefaults) {
    std::filesystem::create_directory(sandbox_.path("syncdb"));
    ASSERT_EQ(::mknod(pref_path().c_str(), S_IFSOCK | S_IRUSR | S_IWUSR, 0), 0);
    KOVA::SyncPrefs prefs;
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    EXPECT_TRUE(prefs.askBeforeDelete);
    EXPECT_TRUE(std::filesystem::is_socket(pref_path()));
}

}  // namespace
