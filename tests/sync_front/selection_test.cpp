#include "support/files.h"
#include "sync_front/front_test.h"
#include "sync_front/small_stack.h"

namespace {

using namespace VRT::keys;
using kest_util::collection_group_tag_type;
using KOVA::no_error, KOVA::unknown_error;
using std::to_string;
using tandry::stand_in::tag_record;
using ::testing::ElementsAre, ::testing::IsEmpty;
using VRT::stand_in::dictionary;

std::string start_tag(const std::string& id, const std::string& name, const std::string& status,
                      const std::string& type, const std::string& online_id = "") {
    return "<t before='localid' localid='" + id + "' b='" + online_id + "' c='x' d='" + name + "' e='" +
           status + "' f='x' g='" + type + "'>";
}

std::string album(const std::string& id, const std::string& name, const std::string& status,
                  const std::string& online_id = "") {
    return start_tag(id, name, status, "collection", online_id) + "</t>";
}

std::string group(const std::string& id, const std::string& name, const std::string& status,
                  const std::string& content) {
    return start_tag(id, name, status, "anything else") + content + "</t>";
}

class Selection : public fixtures::front_test {
protected:
    static KOVA::error_code save(const std::string& entries) {
        return KOVA::SaveSyncPrefs("<all>" + entries + "</all>", "<options/>", "bob");
    }

    /// "parent/name type mark" for each tag below a namespace, oldest first.
    fixtures::rows albums() const {
        return sql(R"(
            SELECT p.name || '/' || t.name || ' ' || t.type_name || ' ' || ifnull((
                SELECT group_concat(value) FROM metadata_integer_table v
                JOIN tag_to_metadata_table ON metadata_id = v.id AND tag_id = t.id
                JOIN metadata_description_table d ON d.id = description_id
                WHERE identifier = 'sync:TagSyncStatus'), '-')
            FROM tag_table t JOIN tag_table p ON p.id = t.parent_id ORDER BY t.id)");
    }

    fixtures::rows sharing_flags() const {
        return sql(R"(
            SELECT name, identifier, value
            FROM (SELECT id, description_id, value FROM metadata_integer_table
                  UNION ALL SELECT id, description_id, value FROM metadata_string_table) v
            JOIN tag_to_metadata_table ON metadata_id = v.id JOIN tag_table t ON t.id = tag_id
            JOIN metadata_description_table d ON d.id = description_id
            WHERE identifier LIKE 'lmg:%' ORDER BY v.id)");
    }
};

TEST_F(Selection, MarksAndUnmarksLocalAlbumsWithOneCommitEach) {
    const long a = add_album("A"), b = add_album("B"), c = add_album("C");
    const long stamp_of_a = kest::get_tag(handle(), a).get_change_id();
    const long before = change_id();
    EXPECT_EQ(save(album(to_string(a), "renamed?", "1", "on-a") + album(to_string(b), "", " 3rd") +
                   album(to_string(c), "", "2", "on-c")),
              no_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection 1", "collection_ns/B collection 3",
                                      "collection_ns/C collection -"));
    EXPECT_EQ(change_id(), before + 2);
    EXPECT_EQ(fixtures::read_file(pref_path("bob")), "<options/>");
    EXPECT_THAT(tandry_.tags, ElementsAre(::testing::Pair(static_cast<std::uint32_t>(a),
                                                          tag_record{"on-a", std::uint32_t(stamp_of_a)})));

    tandry_.tags.clear();
    EXPECT_EQ(save(album(to_string(a), "", "0", "on-a") + album(to_string(b), "", "no digit")), no_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection 0", "collection_ns/B collection 0",
                                      "collection_ns/C collection -"));
    EXPECT_THAT(tandry_.tags, IsEmpty());
}

TEST_F(Selection, CreatesOnlineAlbumsWithJustTheGroupsThatTheyNeed) {
    const std::string local = to_string(add_album("Local", collection_group_tag_type));
    const long before = change_id();
    EXPECT_EQ(save(group("", "Unused", "0", album("", "Unwanted", "0")) +
                   group("", "Outer", "0",
                         group("", "Inner", "2", album("", "A", "1", "on-a") + album("", "B", "3"))) +
                   group(local, "", "2", group("", "Chosen", "1", album("", "C &amp; D", "1")))),
              no_error);
    EXPECT_THAT(
        albums(),
        ElementsAre("collection_ns/Local collection_group -", "collection_ns/Outer collection_group -",
                    "Outer/Inner collection_group -", "Inner/A collection 1", "Inner/B collection 3",
                    "Local/Chosen collection_group 1", "Chosen/C & D collection 1"));
    EXPECT_EQ(change_id(), before + 6 + 4) << "six tags created, four marked";
    ASSERT_EQ(tandry_.tags.size(), 1U);
    EXPECT_EQ(tandry_.tags.begin()->second, (tag_record{"on-a", std::uint32_t(before + 3)}));
}

TEST_F(Selection, CreatesTheAlbumNamespaceWhenItIsMissing) {
    sql("DELETE FROM tag_table WHERE name = 'collection_ns'");
    EXPECT_EQ(save(album("", "A", "1")), no_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection 1"));
}

TEST_F(Selection, PassesOnTheFlagsOfReadOnlyAlbumsUntilAnEmptyTextForgetsThem) {
    const auto online = [](const char* id, const char* how, const char* who) {
        return dictionary{{title, "T"}, {online_id, id}, {rights, how}, {privacy, who}};
    };
    vrt_.albums = {online("1", "rw", ""), online("1", "r", "public"), online("", "r", "public")};
    list();
    vrt_.albums = {online("2", "r", "private"), online("3", "rw", "public")};
    list();
    EXPECT_EQ(save(album("", "A", "1", "1") + album("", "B", "1", "2") + album("", "C", "1", "3") +
                   album("", "D", "1", "")),
              no_error);

    const long before = change_id();
    EXPECT_EQ(KOVA::SaveSyncPrefs(album("", "Ignored", "1"), "", "eve"), no_error);
    EXPECT_EQ(KOVA::SaveSyncPrefs("", "<options/>", "eve"), no_error);
    EXPECT_EQ(change_id(), before);
    EXPECT_FALSE(lmg_util::path_exists(pref_path("eve")));
    EXPECT_EQ(save(album("", "E", "1", "1")), no_error);

    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection 3", "collection_ns/B collection 3",
                                      "collection_ns/C collection 1", "collection_ns/D collection 1",
                                      "collection_ns/E collection 1"));
    EXPECT_THAT(sharing_flags(), ElementsAre("A|lmg:aclPublic|r", "A|lmg:isSharedAlbumPublic|1",
                                             "B|lmg:aclPublic|r", "B|lmg:isSharedAlbumPublic|0"));
}

TEST_F(Selection, OtherElementsNeitherOpenNorCloseAGroup) {
    EXPECT_EQ(
        save(group("", "G", "0", "<note/><wrap>" + album("", "A", "1") + "</wrap>" + album("", "B", "1")) +
             album("", "C", "1")),
        no_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/G collection_group -", "G/A collection 1",
                                      "G/B collection 1", "collection_ns/C collection 1"));
}

TEST_F(Selection, ATextThatBreaksOffIsAppliedSoFarAndLeavesNoGroupOpen) {
    EXPECT_EQ(
        KOVA::SaveSyncPrefs(start_tag("", "G", "0", "group") + album("", "A", "1"), "<options/>", "bob"),
        unknown_error);
    EXPECT_EQ(save(album("", "B", "1")), no_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/G collection_group -", "G/A collection 1",
                                      "collection_ns/B collection 1"));
}

TEST_F(Selection, AFailedEntryIsReportedAndTheNextStillApplied) {
    const long plain = add_album("Plain");
    const long next = add_album("Next");
    const std::string album_namespace = sql("SELECT id FROM tag_table WHERE name = 'collection_ns'").at(0);
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON tag_table WHEN new.name = 'Refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::pair<std::string, KOVA::error_code> cases[] = {
        {album("999", "", "1"), unknown_error},
        {album(album_namespace, "", "3"), unknown_error},
        {album(to_string(plain) + "x", "", "1"), unknown_error},
        {album(to_string(plain + (1LL << 32)), "", "1"), unknown_error},
        {album("", "Refused", "1", "online"), unknown_error},
        {group("", "Refused", "0", album("", "Orphan", "1")), unknown_error},
        {group("999", "", "2", album("", "Orphan", "1")), unknown_error},
        {group(to_string(plain), "", "2", album("", "In an album", "1")), unknown_error},
        {"<t localid='' b='' c='' d='Short' e='1' f=''/>", unknown_error},
        {album("999", "", "0") + album(album_namespace, "", "0"), no_error},
        {album(to_string(plain), "", "4294967297"), no_error},
    };
    for (const auto& [entry, result] : cases) {
        ASSERT_EQ(save(album(to_string(next), "", "0")), no_error);
        EXPECT_EQ(save(entry + album(to_string(next), "", "1")), result) << entry;
        EXPECT_THAT(albums(),
                    ElementsAre("collection_ns/Plain collection -", "collection_ns/Next collection 1"))
            << entry;
    }
    EXPECT_THAT(tandry_.tags, IsEmpty());

    const long before = change_id();
    EXPECT_EQ(save(album("999", "", "0") + album(album_namespace, "", "0")), no_error);
    EXPECT_EQ(change_id(), before) << "other programs would see the catalog changed";
    EXPECT_EQ(sql("SELECT count(*) FROM tag_to_metadata_table WHERE tag_id = " + album_namespace),
              fixtures::rows{"0"});
}

TEST_F(Selection, AGroupThatAnotherProgramRemovesMidwayGetsNoMark) {
    for (const auto& [status, result] : {std::pair("1", unknown_error), std::pair("0", no_error)}) {
        const long id = add_album("G", collection_group_tag_type);
        // Making the album inside it leaves the group in this connection's cache.
        tandry_.on_call = [&](std::string_view operation) {
            if (operation == "create_or_replace_sync_tag_info") {
                commit([&] {
                    const kest::tag removed = kest::get_tag(handle(), id);
                    removed.get_children().at(0).remove(true);
                    removed.remove(true);
                });
            }
        };
        EXPECT_EQ(save(group(to_string(id), "", "2", album("", "A", "1", "on-a")) +
                       album(to_string(id), "", status)),
                  result)
            << status;
        EXPECT_EQ(sql("SELECT count(*) FROM tag_to_metadata_table WHERE tag_id = " + to_string(id)),
                  fixtures::rows{"0"})
            << status;
    }
}

TEST_F(Selection, AGroupThatCannotBeMadeDoesNotHoldUpALocalOneInsideIt) {
    const std::string local = to_string(add_album("Local", collection_group_tag_type));
    const std::string inside = group(local, "", "2", group("", "G", "0", album("", "A", "1")));
    EXPECT_EQ(save(group("999", "", "2", group("", "Lost", "0", inside))), unknown_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/Local collection_group -", "Local/G collection_group -",
                                      "G/A collection 1"));
}

TEST_F(Selection, AGroupThatCouldNotBeMadeIsTriedAgainForTheNextAlbumInIt) {
    const std::string local = to_string(add_album("Local"));
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON tag_table WHEN new.name = 'G' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tandry_.on_call = [&](std::string_view operation) {
        if (operation == "create_or_replace_sync_tag_info") {
            sql("DROP TRIGGER refuse");
        }
    };
    EXPECT_EQ(save(group("", "G", "0",
                         album("", "A", "1") + album(local, "", "1", "on-local") + album("", "B", "1"))),
              unknown_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/Local collection 1",
                                      "collection_ns/G collection_group -", "G/B collection 1"));
}

TEST_F(Selection, ALockThatComesAfterTheOpeningIsReported) {
    const std::string id = to_string(add_album("A"));
    const dbl::database_connection other_writer = kest::get_database(handle());
    for (const char* const lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        // The second question for the sync catalog comes between opening it and applying the selection.
        tandry_.on_call = [&, calls = 0](std::string_view) mutable {
            if (++calls == 2) {
                dbl::query(other_writer, lock).execute();
            }
        };
        EXPECT_EQ(save(album(id, "", "0")), unknown_error) << lock;
        dbl::query(other_writer, "ROLLBACK").execute();
    }
    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection -"));
}

TEST_F(Selection, AnExceptionOfTheSyncLibraryEndsOnlyItsEntry) {
    tandry_.on_call = [](std::string_view operation) {
        if (operation == "create_or_replace_sync_tag_info") {
            throw 42;
        }
    };
    EXPECT_EQ(save(album("", "A", "1", "on-a") + album("", "B", "1")), unknown_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection 1", "collection_ns/B collection 1"));
}

TEST_F(Selection, ALinkThatTheSyncLibraryRefusesIsReportedAndTheNextEntryStillApplied) {
    tandry_.accepts_tags = false;
    EXPECT_EQ(save(album("", "A", "1", "on-a") + album("", "B", "1")), unknown_error);
    EXPECT_THAT(albums(), ElementsAre("collection_ns/A collection 1", "collection_ns/B collection 1"));
}

TEST_F(Selection, IsNotAppliedWhenTheOptionsCannotBeStored) {
    fixtures::write_file(sandbox_.path("syncdb"), "a file in the folder's place");
    EXPECT_EQ(save(album("", "A", "1")), unknown_error);
    EXPECT_THAT(albums(), IsEmpty());
}

TEST_F(Selection, TenThousandLevelsAreSavedAndListedOnASmallStack) {
    constexpr int levels = 10'000;
    std::string local_groups, impossible_groups = start_tag("999999", "", "2", "group"), end_tags;
    long parent = add_album("Top", collection_group_tag_type);
    commit([&] {
        for (int level = 0; level < levels; ++level) {
            parent =
                kest::create_tag_under_tag(kest::get_tag(handle(), parent), "G", collection_group_tag_type())
                    .get_id();
            local_groups += start_tag(to_string(parent), "G", "2", "group");
            impossible_groups += start_tag("", "Lost", level % 10 == 0 ? "1" : "0", "group");
            end_tags += "</t>";
        }
    });
    fixtures::run_on_small_stack([&] {
        EXPECT_EQ(save(local_groups + album("", "Deep", "1") + end_tags), no_error);
        EXPECT_EQ(save(impossible_groups + end_tags + "</t>"), unknown_error);
        const listing listed = list();
        EXPECT_EQ(listed.result, no_error);
        EXPECT_NE(listed.settings.find(" height =\"10002\"\n ismarkedforsync =\"1\">\n</tag>\n</tag>"),
                  std::string::npos);
    });
}

}  // namespace
