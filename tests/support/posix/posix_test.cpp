/*
 * Tests behaviour particular to POSIX systems: the trash, replacing files, permissions, special
 * files, the registry kept as files, fallback folders and local time. The program defines its own
 * fsync, which notes what is being synced while synced_files is set and then calls the system's
 * function. One test uses those notes to prove the order of steps in a replacement. Every test of
 * the fixture works in its own sandbox folder.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "fixtures/posix/environment.h"
#include "fixtures/posix/file_size_limit.h"
#include "fixtures/posix/special_files.h"
#include "fixtures/posix/without_privileges.h"
#include "fixtures/sandbox.h"
#include "support/files.h"
#include "support/platform/files.h"
#include "support/product.h"
#include "support/reg_key.h"
#include "support/time_zone.h"

namespace {

/// While set, what each file held when it was synced, under the name that it had then.
std::vector<std::pair<std::string, std::string>>* synced_files = nullptr;

}  // namespace

// Stands in for the system's call in this program.
extern "C" int fsync(int descriptor) {
    // RTLD_NEXT finds the definition that comes after this one; calling fsync by name here would
    // recurse.
    static const auto system_fsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    // Its callers do not expect it to throw.
    if (synced_files != nullptr) {
        // The link leads from the descriptor to the file's present path. Reading through it opens
        // the file anew, so the position of the caller's descriptor does not move.
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        std::error_code unknown;
        const std::string path = std::filesystem::read_symlink(link, unknown).string();
        std::string bytes;
        try {
            // Folders are synced too, and they are noted with empty bytes.
            bytes = std::filesystem::is_regular_file(link, unknown) ? fixtures::read_file(link) : "";
        } catch (const std::exception&) {
            bytes = "unreadable";
        }
        synced_files->emplace_back(path, bytes);
    }
    return system_fsync(descriptor);
}

namespace {

namespace fs = std::filesystem;

using boost::posix_time::ptime;
using fixtures::read_file;
using fixtures::write_file;
using ::testing::UnorderedElementsAre;

class Posix : public ::testing::Test {
protected:
    const fixtures::sandbox sandbox;
    // The space lets the trash test see how a path is escaped, as %20.
    const std::string file = sandbox.path("a b.jpg");
};

TEST_F(Posix, TheTrashKeepsEveryFileWithANoteOfWhereItWas) {
    for (const char* bytes : {"first", "second"}) {
        write_file(file, bytes);
        ASSERT_TRUE(lmg_util::recycle_file(file));
    }
    EXPECT_EQ(read_file(sandbox.path("user-data/Trash/files/a b.jpg")), "first");
    // The number follows the whole name, extension included, and the note beside it carries the
    // same number. The path inside the note stays the original one, without the number.
    EXPECT_EQ(read_file(sandbox.path("user-data/Trash/files/a b.jpg.2")), "second");
    EXPECT_THAT(
        read_file(sandbox.path("user-data/Trash/info/a b.jpg.2.trashinfo")),
        ::testing::MatchesRegex("\\[Trash Info]\nPath=/.*/a%20b.jpg\nDeletionDate=[-0-9]{10}T[:0-9]{8}\n"));
}

TEST_F(Posix, AFolderIsNotCopiedIntoItself) {
    write_file(sandbox.path("album/a.jpg"), "");

    // A copy that walked the folder while filling it would meet its own output, so the call must
    // refuse before creating anything.
    EXPECT_FALSE(lmg_util::shell_copy_file(sandbox.path("album"), sandbox.path("album/copy")));
    EXPECT_FALSE(fs::exists(sandbox.path("album/copy")));
}

TEST_F(Posix, AWriteThatFailsHalfWayLeavesTheOldFile) {
    write_file(file, "old");
    {
        // The new text has 19 bytes, so writing stops part of the way. The block ends the limit
        // before the checks.
        const fixtures::file_size_limit full_disk(10);
        EXPECT_FALSE(platform::replace_file(file, "more than ten bytes"));
    }
    EXPECT_EQ(read_file(file), "old");
    // The unfinished draft must be gone as well.
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()), UnorderedElementsAre(".", "..", "a b.jpg"));
}

TEST_F(Posix, AReplacedFileKeepsItsPermissionsAndTheLinkToIt) {
    constexpr fs::perms private_file = fs::perms::owner_read | fs::perms::owner_write;
    write_file(file, "old");
    fs::permissions(file, private_file);
    fs::create_symlink(file, sandbox.path("link"));

    // Renaming a draft over the link would turn the link into a file and leave the real one at
    // "old".
    ASSERT_TRUE(platform::replace_file(sandbox.path("link"), "new"));

    EXPECT_EQ(read_file(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), private_file);
    EXPECT_EQ(platform::read_file(sandbox.path("link")).bytes, "new");
}

TEST_F(Posix, ANewFileGetsThePermissionsOfEveryNewFile) {
    // The mask can be read only by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(platform::replace_file(file, "new"));
    // With a mask of 022 this is 0644. A draft created with private permissions must not pass them
    // on to the new file.
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(Posix, AReplacementIsOnTheDiskBeforeItTakesTheName) {
    write_file(file, "old");
    std::vector<std::pair<std::string, std::string>> synced;
    // Points to a local vector, so it has to be cleared before this test ends; clearing it right
    // after the call also keeps other syncs out of the record.
    synced_files = &synced;
    const bool replaced = platform::replace_file(file, "new");
    synced_files = nullptr;

    ASSERT_TRUE(replaced);
    // The parent of a path that ends in a slash is the same folder without the slash, the form in
    // which the links report it.
    const fs::path folder = fs::path(sandbox.folder()).parent_path();
    ASSERT_EQ(synced.size(), 2U);
    // The first sync is of the draft, which lies in the same folder and already holds the full
    // text. Without it, a crash after the renaming could leave the name on an incomplete file.
    EXPECT_EQ(fs::path(synced[0].first).parent_path(), folder);
    EXPECT_EQ(fs::path(synced[0].first).extension(), ".tmp");
    EXPECT_EQ(synced[0].second, "new");
    EXPECT_EQ(synced[1].first, folder) << "the folder, which now holds the new name";
}

TEST_F(Posix, AFileProtectedFromWritingIsNotReplaced) {
    const std::string writable = sandbox.path("writable");
    write_file(file, "old");
    write_file(writable, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // A privileged user may write despite the permissions, so the attempt is made without
    // privileges. Replacing by renaming needs rights to the folder, not to the file, so the
    // protection has to be checked separately. The writable file shows that the refusal is due to
    // the permissions.
    const int result = fixtures::without_privileges(
        [&] { return platform::replace_file(writable, "new") && !platform::replace_file(file, "new"); });
    if (result == 2) {
        GTEST_SKIP() << "The privileges that override permissions could not be given up";
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(file), "old");
    EXPECT_EQ(read_file(writable), "new");
}

TEST_F(Posix, OnlyARegularFileIsReadOrReplaced) {
    std::string device_refused;
    for (const std::string_view kind : fixtures::special_files) {
        SCOPED_TRACE(kind);
        const std::string path = sandbox.path(kind);
        if (!fixtures::make_special_file(kind, path)) {
            // Making a device may need privileges, so this is the one kind that may fail; the test
            // goes on with the others and reports a skip at the end.
            ASSERT_EQ(kind, "device") << std::strerror(errno);
            device_refused = std::strerror(errno);
            continue;
        }
        const fs::file_type type = fs::status(path).type();
        fs::create_symlink(path, path + " link");
        for (const std::string& name : {path, path + " link"}) {
            EXPECT_EQ(platform::read_file(name).status, platform::read_status::unreadable);
            EXPECT_EQ(platform::read_file(name, platform::read_extent::first_line).status,
                      platform::read_status::unreadable);
            EXPECT_FALSE(platform::replace_file(name, "new"));
        }
        EXPECT_EQ(fs::status(path).type(), type);
        EXPECT_TRUE(fs::is_symlink(path + " link"));
    }
    // Four kinds with a link each make 8 entries, and "." and ".." bring them to 10. Without the
    // device and its link there are 8.
    EXPECT_EQ(lmg_util::list_folder(sandbox.folder()).size(), device_refused.empty() ? 10U : 8U)
        << "a draft was left";
    if (!device_refused.empty()) {
        GTEST_SKIP() << "No device was tried, as the system would not make one: " << device_refused;
    }
}

TEST_F(Posix, AListingLeavesOutNamesThatNoPathCouldReach) {
    // The first name is not valid UTF-8, and the back slash in the second would be read as a
    // separator. Both folders exist, but a listed name must be one that can be passed back.
    for (const char* name : {"latin \xE9", "back\\slash", "é"}) {
        fs::create_directory(sandbox.path(name));
    }
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()), UnorderedElementsAre(".", "..", "é"));
}

TEST_F(Posix, RegistryValuesAreFilesThatNoNameCanMoveElsewhere) {
    lmg_util::reg_key_t::in_current_user(L"Software\\..", lmg_util::reg_key_t::key_write, true)
        .set_string(L"A/b", L"c");

    // Names are lowered and then escaped, so ".." cannot climb and "/" cannot add a level. The
    // length 4 keeps the last zero byte: the text "c" is stored as two bytes, low byte first.
    EXPECT_EQ(read_file(sandbox.path("user-config/kova/registry/current_user/software/%2E%2E/a%2Fb.value")),
              std::string("1\nc\0", 4));
}

TEST_F(Posix, TheUsersDataFolderStandsInForACommonOneThatCannotBeMade) {
    // A file at this path prevents the common folder from being created.
    write_file(sandbox.path("common-data"), "a file in the way");
    EXPECT_EQ(lmg_util::get_special_folder_path(true), sandbox.path("user-data\\"));

    // Now the fallback is blocked by the same file, so no folder is left to return.
    const fixtures::scoped_variable no_user_data("XDG_DATA_HOME", sandbox.path("common-data"));
    EXPECT_EQ(lmg_util::get_special_folder_path(true), "");
}

TEST_F(Posix, LocalTimeFollowsTheZoneWithItsSummerTime) {
    // In this notation -1 means one hour ahead of UTC. Summer time runs from the last Sunday of
    // March to the last Sunday of October.
    const fixtures::scoped_variable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // In July the offset is two hours, so 12:00:05 becomes 10:00:05. The year 2040 lies beyond
    // 32-bit seconds, and the last case is second -1, which is also the error value of mktime.
    const std::pair<ptime, ptime> cases[] = {
        {{{2008, 1, 1}, {0, 30, 0}}, {{2007, 12, 31}, {23, 30, 0}}},
        {{{2040, 7, 1}, {12, 0, 5}}, {{2040, 7, 1}, {10, 0, 5}}},
        {{{1970, 1, 1}, {0, 59, 59}}, {{1969, 12, 31}, {23, 59, 59}}},
    };
    for (const auto& [local, utc] : cases) {
        EXPECT_TRUE(lmg_util::local_to_utc(local) == utc) << local.date().year();
        EXPECT_TRUE(lmg_util::utc_to_local(utc) == local) << local.date().year();
    }
}

}  // namespace
