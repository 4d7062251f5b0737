#include <gmock/gmock.h>

#include "fixtures/sandbox.h"
#include "fixtures/sql.h"
#include "support/files.h"
#include "support/platform/files.h"

namespace {

using namespace std::string_literals;
using platform::read_status;
using ::testing::UnorderedElementsAre;

class WholeFiles : public ::testing::Test {
protected:
    std::vector<std::string> entries() const { return lmg_util::list_folder(sandbox.folder()); }

    const fixtures::sandbox sandbox;
};

TEST_F(WholeFiles, AReplacedFileHoldsExactlyTheNewBytes) {
    const std::string path = sandbox.path("préférences");
    for (const std::string& bytes : {std::string(100'000, 'x'), "a\r\n\0\x1A\xFF"s, ""s}) {
        ASSERT_TRUE(platform::replace_file(path, bytes));
        EXPECT_EQ(fixtures::read_file(path), bytes);
        EXPECT_EQ(platform::read_file(path).status, read_status::read);
        EXPECT_EQ(platform::read_file(path).bytes, bytes);
    }
    EXPECT_THAT(entries(), UnorderedElementsAre(".", "..", "préférences"));
}

TEST_F(WholeFiles, AFailedReplacementLeavesNothingBehind) {
    fixtures::write_file(sandbox.path("folder/kept"), "");

    for (const char* name : {"folder", "missing/file", "new/"}) {
        EXPECT_FALSE(platform::replace_file(sandbox.path(name), "bytes")) << name;
    }
    EXPECT_THAT(entries(), UnorderedElementsAre(".", "..", "folder"));
}

TEST_F(WholeFiles, MissingIsToldFromUnreadable) {
    ASSERT_TRUE(platform::create_folder(sandbox.path("folder\\")));
    EXPECT_FALSE(platform::create_folder(sandbox.path("missing/folder")));

    EXPECT_EQ(platform::read_file(sandbox.path("folder")).status, read_status::unreadable);
    EXPECT_EQ(platform::read_file(sandbox.path("folder/file")).status, read_status::missing);
    EXPECT_EQ(platform::read_file(sandbox.path("missing/file")).status, read_status::missing);
}

TEST_F(WholeFiles, APathThatCannotBeSpelledIsRefused) {
    fixtures::write_file(sandbox.path("a"), "kept");

    for (const std::string& name :
         {"a\0b"s, "a\xC0\x80z"s, "a\xFF"s, "a\xC3"s, "a\xED\xA0\x80z"s, "a\xED\xB0\x80"s}) {
        const std::string path = sandbox.path(name);
        EXPECT_EQ(platform::native_path(path), std::nullopt);
        EXPECT_EQ(platform::read_file(path).status, read_status::missing);
        EXPECT_FALSE(platform::replace_file(path, "lost"));
        EXPECT_FALSE(platform::create_folder(path));
    }
    EXPECT_THAT(entries(), UnorderedElementsAre(".", "..", "a"));
    EXPECT_EQ(fixtures::read_file(sandbox.path("a")), "kept");
}

TEST_F(WholeFiles, SqliteReachesTheSameFileHoweverItsPathIsSpelled) {
    ASSERT_TRUE(platform::create_folder(sandbox.path("é")));
    fixtures::run_sql(sandbox.path("é/a.db"), "CREATE TABLE t(x); INSERT INTO t VALUES(7)");

    for (const char* name : {"é\\a.db", "é\xC0\xAF\xC1\xA1.db", "\xE0\x83\xA9\xC1\x9C\x61.db"}) {
        EXPECT_TRUE(lmg_util::path_exists(sandbox.path(name))) << name;
        EXPECT_EQ(fixtures::run_sql(platform::native_path(sandbox.path(name)).value(), "SELECT x FROM t"),
                  fixtures::rows{"7"});
    }
}

TEST_F(WholeFiles, APathMayBeLong) {
    std::string path = sandbox.folder();
    while (path.size() < 700) {
        path.append(100, 'd').append("/");
    }
    path.append(250, 'f');

    ASSERT_TRUE(lmg_util::create_parent_directories(path));
    ASSERT_TRUE(platform::replace_file(path, "deep"));
    EXPECT_TRUE(lmg_util::path_exists(path));
    EXPECT_EQ(platform::read_file(path).bytes, "deep");
}

}  // namespace
