#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Past the first line, a pipe that is still open for writing has nothing to read yet.
TEST_F(PrefFile, IsReadNoFurtherThanItsFirstLine) {
    std::filesystem::create_directory(sandbox_.path("syncdb"));
    ASSERT_EQ(::mkfifo(pref_path().c_str(), S_IRUSR | S_IWUSR), 0);
    const int writer = ::open(pref_path().c_str(), O_RDWR);
    const std::string text = "<syncon value = \"true\"/>\n<more to come";
    ASSERT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));

    KOVA::SyncPrefs prefs;
    EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, sandbox_.folder()));
    ::close(writer);
    EXPECT_TRUE(prefs.syncOn);
}

}  // namespace
