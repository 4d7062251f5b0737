/*
 * Runs the file helpers on real files in a sandbox folder whose name has accents, a space and an
 * emoji, so every fixture path also tests the conversion of names. The fixture writes one file,
 * photo, while target is just a free name beside it. Tests check the returned value and then the
 * listing or the contents, to see that a refused call changed nothing.
 */
#include "support/files.h"

#include <gmock/gmock.h>

#include "fixtures/sandbox.h"
#include "fixtures/throws.h"
#include "support/paths.h"

namespace {

using namespace lmg_util;
using fixtures::read_file;
using fixtures::write_file;
using ::testing::UnorderedElementsAre;

class Files : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so photo is ready although it is declared
    // further down.
    Files() { write_file(photo, "pixels"); }

    // Has to stay first, as the paths below are built from it.
    const fixtures::sandbox sandbox;
    const std::string folder = sandbox.path("Été 📷/");
    const std::string photo = folder + "a.jpg";
    const std::string target = folder + "b.jpg";
};

TEST_F(Files, ExistenceIsToldWithEitherSeparator) {
    const struct {
        std::string path;
        bool exists, is_folder;
    } cases[] = {
        {photo, true, false},
        {sandbox.path("Été 📷"), true, true},
        {target, false, false},
        {folder + "missing/a.jpg", false, false},
        {photo + "/below a file", false, false},
    };
    for (const auto& [path, exists, is_folder] : cases) {
        for (const std::string& spelling : {path, to_back_slashes(path)}) {
            EXPECT_EQ(path_exists(spelling), exists) << spelling;
            EXPECT_EQ(folder_exists(spelling), is_folder) << spelling;
            // A trailing separator must not hide a folder, nor turn a file into one.
            EXPECT_EQ(folder_exists(spelling + "\\"), is_folder) << spelling;
        }
    }
}

TEST_F(Files, AListingHasEveryEntry) {
    write_file(folder + "süd/c.jpg", "");

    EXPECT_THAT(list_folder(to_back_slashes(folder)), UnorderedElementsAre(".", "..", "a.jpg", "süd"));
    // A missing folder lists as nothing at all, while an empty one still has "." and "..".
    EXPECT_THAT(list_folder(folder + "missing/"), ::testing::IsEmpty());
}

TEST_F(Files, ParentFoldersAreCreatedButNotTheLastPart) {
    // The doubled slash counts as one, and file.db is taken as a file name even though nothing of
    // that name exists.
    EXPECT_TRUE(create_parent_directories(folder + "x//y/file.db"));
    EXPECT_THAT(list_folder(folder + "x/y/"), UnorderedElementsAre(".", ".."));

    EXPECT_TRUE(create_parent_directories(photo));
    // A file stands where a folder is needed, so this fails; a bare name fails as well because it
    // has no parent part.
    EXPECT_FALSE(create_parent_directories(photo + "/x/file.db"));
    EXPECT_FALSE(create_parent_directories("file.db"));
}

TEST_F(Files, AUniqueNameIsTheFirstFreeOneAndStaysFree) {
    write_file(folder + "a-1.jpg", "");
    write_file(folder + "a-9999.jpg", "");
    // With start 0 the plain name is tried first, then a-1, which is taken, so a-2 is the answer.
    // A start of 7 or force goes straight to the number, placed before the last extension. Numbers
    // end at 9999, and when that is taken or the folder is missing the result is empty.
    const struct {
        std::string name;
        int start;
        bool force;
        std::string unique;
    } cases[] = {
        {"b.jpg", 0, false, "b.jpg"},   {"a.jpg", 0, false, "a-2.jpg"}, {"b.jpg", 0, true, "b-0.jpg"},
        {"b.c.d", 7, false, "b.c-7.d"}, {"a.jpg", 9999, false, ""},     {"missing/a.jpg", 0, false, ""},
    };
    for (const auto& [name, start, force, unique] : cases) {
        EXPECT_EQ(make_unique_file_name(folder + name, start, force), unique.empty() ? "" : folder + unique);
    }
    // Finding a name creates no file, so nothing may have been added here.
    EXPECT_THAT(list_folder(folder), UnorderedElementsAre(".", "..", "a.jpg", "a-1.jpg", "a-9999.jpg"));
    EXPECT_EQ(read_file(photo), "pixels");
}

TEST_F(Files, CopyingAndMovingNeverReplaceAFile) {
    write_file(target, "precious");
    EXPECT_FALSE(copy_file(photo, target));
    EXPECT_FALSE(move_file(photo, target));
    EXPECT_FALSE(copy_file(folder + "missing", folder + "nothing"));
    EXPECT_EQ(read_file(target), "precious");

    EXPECT_TRUE(copy_file(photo, folder + "copy"));
    EXPECT_TRUE(move_file(photo, folder + "moved"));
    EXPECT_EQ(read_file(folder + "copy"), "pixels");
    EXPECT_EQ(read_file(folder + "moved"), "pixels");
    // The failed copy must not have left an empty "nothing" behind.
    EXPECT_THAT(list_folder(folder), UnorderedElementsAre(".", "..", "b.jpg", "copy", "moved"));
}

TEST_F(Files, TheShellCopiesOverFilesAndIntoFolders) {
    write_file(target, "old");
    // Makes the backup folder exist, so that the copied folder lands inside it under its own name.
    write_file(sandbox.path("backup/kept"), "");

    EXPECT_TRUE(shell_copy_file(photo, target));
    EXPECT_TRUE(shell_copy_file(sandbox.path("Été 📷"), sandbox.path("backup")));
    EXPECT_FALSE(shell_copy_file(folder + "missing", target));
    // The file reads "pixels" because the first shell copy had already written over "old".
    EXPECT_EQ(read_file(sandbox.path("backup/Été 📷/b.jpg")), "pixels");
    // The list needs two zeros at its end: one closes the path, the other closes the list.
    EXPECT_EQ(make_shell_path_list("é"), (std::wstring{0xE9, 0, 0}));
}

TEST_F(Files, ARecycledFileLeavesItsFolder) {
    EXPECT_TRUE(recycle_file(photo));
    EXPECT_THAT(list_folder(folder), UnorderedElementsAre(".", ".."));
    EXPECT_FALSE(recycle_file(photo));
    EXPECT_FALSE(recycle_file(""));
}

TEST_F(Files, APathWithANulNamesNoFileRatherThanAShorterOne) {
    // The length 5 keeps the leading zero byte, at which the literal would otherwise end. The
    // bytes C0 80 are an overlong form of zero that a lenient decoder would accept. Cut at the
    // zero, photo + tail would name the existing photo.
    for (const std::string& tail : {std::string("\0.bak", 5), std::string("\xC0\x80.bak")}) {
        EXPECT_FALSE(path_exists(photo + tail));
        EXPECT_THAT(list_folder(folder + tail + "/"), ::testing::IsEmpty());
        EXPECT_FALSE(create_parent_directories(target + tail + "/file"));
        EXPECT_EQ(make_unique_file_name(target + tail, 0, false), "");
        for (const auto transfer : {copy_file, move_file, shell_copy_file}) {
            EXPECT_FALSE(transfer(photo + tail, target));
            EXPECT_FALSE(transfer(photo, target + tail));
        }
        EXPECT_FALSE(recycle_file(photo + tail));
    }
    EXPECT_THAT(list_folder(folder), UnorderedElementsAre(".", "..", "a.jpg"));
}

TEST_F(Files, APathThatIsNotUtf8Throws) {
    // The byte FF occurs nowhere in valid UTF-8.
    EXPECT_THROW_TEXT(path_exists(folder + "\xFF"), std::runtime_error, ::testing::StartsWith("unicode: "));
}

TEST(SystemFolders, TheProgramAndTheTemporaryFolderAreFound) {
    const std::string program = get_module_path(true);
    EXPECT_TRUE(path_exists(program));
    // With false the result is the folder without a trailing slash. Comparing just the start
    // leaves room for an extension after the program's name.
    EXPECT_THAT(program, ::testing::StartsWith(get_module_path(false) + "/support_tests"));

    EXPECT_TRUE(folder_exists(get_temp_folder()));
    EXPECT_THAT(get_temp_folder(), ::testing::EndsWith("/"));
}

}  // namespace
