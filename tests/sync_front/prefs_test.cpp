/*
 * Tests how the options of the sync are written to and read from the file of the signed-in user.
 * Most tests store a SyncPrefs or a handmade text, read it back through read() and compare all
 * fields at once. Others make the file unreachable, through a user id, a missing sync catalog or
 * something in its place, and check that nothing is written elsewhere. The last one covers the
 * copying of the sync data folder.
 */
#include <cstring>
#include <tuple>

#include "catalog/util/catalog_location.h"
#include "support/files.h"
#include "sync_front/front_test.h"
#include "sync_front/prefs_file.h"

namespace {

using namespace std::string_literals;
using fixtures::default_prefs, fixtures::read_file, fixtures::write_file;
using KOVA::SyncPrefs;
using lmg_util::path_exists;

auto fields(const SyncPrefs& p) {
    return std::tuple(p.syncOn, p.newAlbumsSyncAuto, p.askBeforeDelete, p.resolveConflictsAuto,
                      p.restrictFileSize, p.syncAllSelection, p.restrictFileSizeValue, p.serverTime,
                      p.downloadLocationPath);
}

const SyncPrefs defaults{false, true, true, false, false, true, 0, "", ""};
// Each flag is the reverse of its default, and the texts hold characters that XML must escape, a
// backslash and a letter beyond ASCII.
const SyncPrefs opposite{true, false, false, true, true, false, -5, "<noon>", "C:\\Tom's \"&\" Zoë"};

class Prefs : public fixtures::front_test {
protected:
    auto read() const { return read(sandbox_.folder()); }

    static decltype(fields({})) read(const std::string& folder) {
        // The fields start with values that differ from the defaults, so one that the call leaves
        // alone shows up in the comparison.
        SyncPrefs prefs{true, false, false, true, true, false, 99, "stale", "stale"};
        EXPECT_TRUE(KOVA::GetSyncPrefs(prefs, folder));
        return fields(prefs);
    }
};

TEST_F(Prefs, AMissingOrEmptyFileGetsTheDefaultText) {
    EXPECT_EQ(read(), fields(defaults));
    EXPECT_EQ(read_file(pref_path()), default_prefs);

    // An empty file is treated like a missing one and filled with the default text, unlike a file
    // that holds just a line break.
    write_file(pref_path(), "");
    EXPECT_EQ(read(), fields(defaults));
    EXPECT_EQ(read_file(pref_path()), default_prefs);
}

TEST_F(Prefs, AreWrittenByteForByteAndReadBack) {
    ASSERT_TRUE(KOVA::SetSyncPrefs(opposite));
    EXPECT_EQ(read_file(pref_path()),
              R"(<syncon value = "true"><newalbumssyncauto value= "false" servertime = "&lt;noon&gt;"/>)"
              R"(<askbeforedelete value = "false"/><resolveconflictsauto value = "true"/>)"
              R"(<restrictfilesize value= "-5" selected ="true"/><syncallselection value = "false"/>)"
              R"(<downloadlocationpath value = "C:\Tom&#39;s &quot;&amp;&quot; Zoë"/></syncon>)");
    EXPECT_EQ(read(), fields(opposite));
}

TEST_F(Prefs, EachFlagHasItsOwnPlace) {
    for (const auto flag :
         {&SyncPrefs::syncOn, &SyncPrefs::newAlbumsSyncAuto, &SyncPrefs::askBeforeDelete,
          &SyncPrefs::resolveConflictsAuto, &SyncPrefs::restrictFileSize, &SyncPrefs::syncAllSelection}) {
        SyncPrefs prefs;
        prefs.*flag = true;
        ASSERT_TRUE(KOVA::SetSyncPrefs(prefs));
        EXPECT_EQ(read(), fields(prefs));
    }
}

TEST_F(Prefs, AFlagWhoseByteIsNeitherValueIsFalse) {
    const auto never_set = [] {
        SyncPrefs prefs;
        std::memset(&prefs.syncOn, 2, 1);
        return prefs;
    };
    ASSERT_TRUE(KOVA::SetSyncPrefs(never_set()));
    EXPECT_THAT(read_file(pref_path()), ::testing::StartsWith(R"(<syncon value = "false">)"));
}

TEST_F(Prefs, LongTextsWithLineEndsSurviveBelowALongPath) {
    // The three folder names and their slashes add 603 characters to the path.
    tandry_.sync_catalog +=
        std::string(200, 'a') + '/' + std::string(200, 'b') + "/" + std::string(200, 'c') + '/';
    ASSERT_TRUE(lmg_util::create_parent_directories(tandry_.sync_catalog));
    SyncPrefs prefs = opposite;
    // Only the first line of the file is read, so a line break written as it is would cut the
    // options off. It has to be escaped to come back unchanged.
    prefs.serverTime = "a\tb\r\nc";
    prefs.downloadLocationPath = std::string(20'000, 'x') + "\n";
    ASSERT_TRUE(KOVA::SetSyncPrefs(prefs));
    EXPECT_EQ(read(tandry_.sync_catalog), fields(prefs));
}

TEST_F(Prefs, ATextThatCouldNotBeReadBackIsNotWritten) {
    ASSERT_TRUE(KOVA::SetSyncPrefs(opposite));
    for (const auto member : {&SyncPrefs::serverTime, &SyncPrefs::downloadLocationPath}) {
        // These are a control character, a NUL at the end, a byte that is not valid UTF-8, and
        // U+FFFF, which XML does not allow.
        for (const std::string& text : {"a\x01"s, "a\0"s, "caf\xE9"s, "\uFFFF"s}) {
            SyncPrefs prefs;
            prefs.*member = text;
            EXPECT_FALSE(KOVA::SetSyncPrefs(prefs)) << text;
        }
    }
    // The options stored at the start are still there, so a refused text does not cost the user
    // the earlier file.
    EXPECT_EQ(read(), fields(opposite));
}

TEST_F(Prefs, AreReadByPositionAsFarAsTheFirstLineGoes) {
    // The names of elements do not matter, only their order. The four set syncOn,
    // newAlbumsSyncAuto with the server time, askBeforeDelete and resolveConflictsAuto. Only
    // "true" in small letters counts as true, so "TRUE" and the empty value both turn their flags
    // off.
    const std::string four = R"(<a value="true"><b value="TRUE" t="noon"/><c value=""/><d value="true"/>)";
    // What is not reached keeps its default. In the third text the element e is on the second line
    // and is ignored. In the fourth, " +12kB" gives 12, and the doubled bracket ends the reading
    // before f. In the last, x and y take no place, the number is held at INT32_MAX, "no" is
    // false, and h comes after the last place.
    const std::pair<std::string, SyncPrefs> cases[] = {
        {"\n", defaults},
        {"not XML", defaults},
        {four + "\n" + R"(<e value="7" s="true"/></a>)",
         {true, false, false, true, false, true, 0, "noon", ""}},
        {four + R"(<e value=" +12kB"/><<f value="false"/>)",
         {true, false, false, true, false, true, 12, "noon", ""}},
        {four + R"(<x/><y id="1" value="3"/><e value="99999999999" s="true"/><f value="no"/><g value="p"/>)"
                R"(<h value="q"/></a>)",
         {true, false, false, true, true, false, INT32_MAX, "noon", "p"}},
    };
    for (const auto& [text, expected] : cases) {
        write_file(pref_path(), text);
        EXPECT_EQ(read(), fields(expected)) << text;
        // A text that cannot be read in full is left as it is, not replaced by the default one.
        EXPECT_EQ(read_file(pref_path()), text);
    }
}

TEST_F(Prefs, AUserIdCannotLeadToAnotherFile) {
    const std::string elsewhere = R"(<syncon value="true"/>)";
    write_file(sandbox_.path("other.pref"), elsewhere);
    // Some ids lead to the parent folder, with a slash, a backslash or the overlong form of a
    // slash. Others name a stream, hold a NUL that would cut the name to "ann", plain or overlong,
    // or are not valid UTF-8.
    for (const std::string& id :
         {"../other"s, "..\\other"s, "..\xC0\xAFother"s, "ann:stream"s, "ann\0x"s, "ann\xC0\x80"s, "\xFF"s}) {
        tandry_.user_id = id;
        EXPECT_FALSE(KOVA::SetSyncPrefs(opposite)) << id;
        EXPECT_EQ(KOVA::SaveSyncPrefs("<none/>", "<options/>", id), KOVA::unknown_error) << id;
        // The file outside has syncon set to true, so getting the defaults shows that it was not
        // read.
        EXPECT_EQ(read(), fields(defaults)) << id;
    }
    // Not even the folder is made for a refused id.
    EXPECT_FALSE(path_exists(sandbox_.path("syncdb")));
    EXPECT_EQ(read_file(sandbox_.path("other.pref")), elsewhere);
}

TEST_F(Prefs, WithoutASyncCatalogTheCurrentCatalogBecomesIt) {
    // With no sync catalog and no current one, there is no place for the file. Writing fails,
    // reading gives the defaults, and an empty folder name must not turn into a relative path.
    tandry_.sync_catalog = "";
    EXPECT_FALSE(KOVA::SetSyncPrefs(opposite));
    EXPECT_EQ(read(""), fields(defaults));
    EXPECT_FALSE(path_exists("syncdb")) << "in the working directory";

    ASSERT_TRUE(kest_util::set_current_catalog_path(sandbox_.folder()));
    // The current catalog could now serve, but the change to it is refused, so nothing may be
    // written there yet.
    tandry_.accepts_sync_catalog = false;
    EXPECT_FALSE(KOVA::SetSyncPrefs(opposite));
    EXPECT_FALSE(path_exists(pref_path()));

    tandry_.accepts_sync_catalog = true;
    EXPECT_TRUE(KOVA::SetSyncPrefs(opposite));
    EXPECT_EQ(tandry_.sync_catalog, sandbox_.folder());
    EXPECT_EQ(read(), fields(opposite));
}

TEST_F(Prefs, AFailedWriteIsReportedAndLeavesNothingBehind) {
    // This makes a folder with a file in it where the options file belongs, so the new file cannot
    // take its place.
    write_file(pref_path() + "/in the way", "kept");
    EXPECT_FALSE(KOVA::SetSyncPrefs(opposite));
    EXPECT_EQ(read(), fields(defaults));
    // Any temporary file left from the attempt would be listed here.
    EXPECT_THAT(lmg_util::list_folder(sandbox_.path("syncdb/")),
                ::testing::UnorderedElementsAre(".", "..", "ann.pref"));
}

TEST_F(Prefs, OnlyOneModeWrites) {
    // The mode given here is refused before a file is made.
    EXPECT_EQ(KOVA::write_pref_file("text", "inXML", "ann"), KOVA::unknown_error);
    EXPECT_FALSE(path_exists(pref_path()));
}

TEST_F(Prefs, TheSyncDataFolderIsCopiedOnlyWhereItFits) {
    tandry_.sync_data_folder = "data/";
    std::string buffer = "#######";
    EXPECT_FALSE(KOVA::format_sync_data_folder({}));
    // The name has five characters and needs a sixth byte for its NUL, so a buffer of 5 is refused
    // and stays untouched.
    EXPECT_FALSE(KOVA::format_sync_data_folder({buffer.data(), 5}));
    EXPECT_EQ(buffer, "#######");
    EXPECT_TRUE(KOVA::format_sync_data_folder({buffer.data(), 6}));
    // The seventh byte lies outside the span and keeps its old value.
    EXPECT_EQ(buffer, "data/\0#"s);
}

}  // namespace
