/*
 * Checks path helpers that work on the text alone: turning separators, splitting off the last part
 * and finding the volume root.
 */
#include "support/paths.h"

#include <gtest/gtest.h>

namespace {

using namespace lmg_util;

TEST(Paths, SeparatorsAreTurnedEitherWay) {
    EXPECT_EQ(to_forward_slashes(R"(\\server/share\a)"), "//server/share/a");
    EXPECT_EQ(to_back_slashes(R"(//server\share/a)"), R"(\\server\share\a)");
}

TEST(Paths, APathSplitsAtItsLastForwardSlash) {
    // A back slash does not split, so a\b is a name without a parent.
    const struct {
        std::string path, parent, parent_with_slash, name;
    } cases[] = {
        {"a/b/c", "a/b", "a/b/", "c"},
        {"a/b/", "a/b", "a/b/", ""},
        {"/a", "", "/", "a"},
        {R"(a\b)", "", "", R"(a\b)"},
        {"", "", "", ""},
    };
    for (const auto& [path, parent, parent_with_slash, name] : cases) {
        EXPECT_EQ(get_parent_path(path, false), parent);
        EXPECT_EQ(get_parent_path(path, true), parent_with_slash);
        EXPECT_EQ(get_file_name(path), name);
    }
}

TEST(Paths, EachKindOfPathHasItsOwnVolumeRoot) {
    // A drive root gains its slash even from "C:", while a share counts only if something follows
    // it. Other paths are cut after their second slash: /mnt/x/y gives /mnt/, and /mnt, with one
    // slash, gives nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"C:/x/y", "C:/"},   {"C:", "C:/"}, {"//srv/share/x/y", "//srv/share"},
        {"//srv/share", ""}, {"//srv", ""}, {"/mnt/x/y", "/mnt/"},
        {"a/b/c", "a/b/"},   {"/mnt", ""},  {"", ""},
    };
    for (const auto& [path, root] : cases) {
        EXPECT_EQ(get_volume_root(path), root) << path;
    }
}

}  // namespace
