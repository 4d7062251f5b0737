/*
 * Tests the XML that describes the albums of the catalog and those online. A test prepares the
 * catalog with add_album() or plain SQL, and the answers of the libraries through vrt_ and
 * tandry_, then calls list() or the export itself. Whole texts are compared, so spaces and line
 * breaks count as much as the values.
 */
#include "catalog/util/metadata.h"
#include "fixtures/continental_locale.h"
#include "sync_front/front_test.h"

namespace {

using namespace VRT::keys;
using kest_util::collection_group_tag_type, kest_util::collection_tag_type;
using ::testing::ElementsAre;
using VRT::stand_in::dictionary;

const std::string unhandled = "Quorvant : Unhandled Exception.";
const std::string no_online_albums =
    R"(<syncsettings><tagsdata><tagnamespace type = "user_tag"></tagnamespace></tagsdata>)"
    R"(<VRTStorage quota = "" storageused = ""/></syncsettings>)";

// The tags and options go in without a line break before them, so the tags passed in must begin
// with their own. With no tags, the closing tagnamespace follows on the next line.
std::string settings_with(const std::string& tags, const std::string& options) {
    return "\n<syncsettings>\n<tagsdata>\n<tagnamespace type=\"collection_tag\">" + tags +
           "\n</tagnamespace>\n</tagsdata>\n<syncoptions>" + options + "\n</syncoptions>\n</syncsettings>";
}

class Listing : public fixtures::front_test {
protected:
    // The debugger lines must match in number and order. Joining the two texts checks in one step
    // that neither got anything.
    void expect_refusal(KOVA::error_code result, const std::vector<std::string>& lines) {
        const listing listed = list();
        EXPECT_EQ(listed.result, result);
        EXPECT_EQ(listed.debugger_lines, lines);
        EXPECT_EQ(listed.settings + listed.online, "");
    }
};

TEST_F(Listing, OfNothingAppendsToTheCallersTextsAndTakesOneChangeId) {
    const long before = change_id();
    // The texts start with a letter each, so a call that replaced them instead of appending would
    // show.
    std::string settings = "s", online = "o";
    // The name "bob" has no effect: the options are found in the file of "ann", who is signed in.
    EXPECT_EQ(KOVA::GetXMLForSyncPrefs(sandbox_.folder(), settings, online, "bob"), KOVA::no_error);
    EXPECT_EQ(settings, "s" + settings_with("", fixtures::default_prefs));
    EXPECT_EQ(online, "o" + no_online_albums);
    EXPECT_EQ(vrt_.ticket, tandry_.ticket);
    EXPECT_EQ(fixtures::read_file(pref_path()), fixtures::default_prefs);
    EXPECT_EQ(change_id(), before + 1);
    EXPECT_THAT(sql("SELECT identifier, data_type FROM metadata_description_table"),
                ElementsAre("sync:TagSyncStatus|integer_type"));

    // The second listing takes a change id too, though the first one has already described
    // sync:TagSyncStatus.
    EXPECT_THAT(list().debugger_lines, ElementsAre("0"));
    EXPECT_EQ(change_id(), before + 2);
}

TEST_F(Listing, NestsTheCatalogsAlbumsWithTheirMarks) {
    const long group = add_album("Trips", collection_group_tag_type);
    const long alps = add_album("Alps <'07>", collection_tag_type, group);
    add_album("Television", kest_util::collection_intel_viiv_tag_type, group);
    // The tag "QR" is of a kind that is not listed, and "Below it" is left out along with its
    // parent. "Television" is missing from the expected text as well.
    add_album("Below it", collection_tag_type, add_album("QR", {"user_qr_code", kest_util::has_children}));
    const long garden = add_album("Garden");
    commit([&] {
        const auto type = kest::metadata_type::integer_type;
        kest_util::set_tag_metadata(handle(), "sync:TagSyncStatus", type, alps, 3);
        // The mark is cut to its low 32 bits and read as signed: 0xFFFFF000 is -4096.
        kest_util::set_tag_metadata(handle(), "sync:TagSyncStatus", type, group, 0x1'FFFF'F000LL);
    });
    // A group is shown with an empty online id even when one is known, while the album below it
    // shows its own, escaped.
    tandry_.tags[group] = {"not shown"};
    tandry_.tags[alps] = {"a&1"};
    // Only the first line reaches the listing, and its line break comes with it.
    fixtures::write_file(pref_path(), "<first/>\n<second/>");

    // Ids and marks must come out as plain digits whatever the locale of the host.
    const fixtures::continental_locale host_locale;
    const listing listed = list();
    EXPECT_EQ(listed.settings, settings_with(R"(
<tag label ="Trips"
 type ="collection_group"
 localid =")" + std::to_string(group) + R"("
 onlineid =""
 height ="1"
 ismarkedforsync ="-4096">
<tag label ="Alps &lt;&#39;07&gt;"
 type ="collection"
 localid =")" + std::to_string(alps) + R"("
 onlineid ="a&amp;1"
 height ="2"
 ismarkedforsync ="3">
</tag>
</tag>
<tag label ="Garden"
 type ="collection"
 localid =")" + std::to_string(garden) + R"("
 onlineid =""
 height ="1"
 ismarkedforsync ="0">
</tag>)",
                                             "<first/>\n"));
}

TEST_F(Listing, ShowsTheOnlineAlbumsThatHaveATitle) {
    // The album without a title and the empty entry are left out. Where a key comes twice, the
    // first value counts, so the last album is "First". Its kind "Album Group" differs in case
    // from "album group" and makes it a plain collection.
    vrt_.albums = {dictionary{{title, "&"}, {parents, "a>b"}, {online_id, "\"1\""}, {kind, "album group"}},
                   dictionary{{online_id, "untitled"}}, std::nullopt,
                   dictionary{{title, "First"}, {title, "Second"}, {kind, "Album Group"}}};
    vrt_.storage = dictionary{{storage_used, "<1"}, {storage_quota, "2048"}};
    EXPECT_EQ(list().online, R"(<syncsettings><tagsdata><tagnamespace type = "user_tag">
<tag label ="&amp;"
 parents ="a&gt;b"
 localid =""
 onlineid ="&quot;1&quot;"
 type ="collection_group"
 height ="1"
 isLiveAlbum ="false">
</tag>
<tag label ="First"
 parents =""
 localid =""
 onlineid =""
 type ="collection"
 height ="1"
 isLiveAlbum ="false">
</tag></tagnamespace></tagsdata><VRTStorage quota = "2048" storageused = "&lt;1"/></syncsettings>)");
}

// Each step adds a fault that is noticed before those of the steps above it.
TEST_F(Listing, ReportsTheFirstCheckThatFails) {
    // The "0" is also written by a listing that succeeds, so this fault is noticed only after that
    // point.
    vrt_.list_result = -1234;
    expect_refusal(KOVA::invalid_credentials,
                   {"0", "Quorvant : Invalid Credentials.Failed in ListTags Call", "-1234"});
    vrt_.auth_result = 1;
    expect_refusal(KOVA::invalid_credentials, {"Quorvant : Invalid Credentials.Failed in SetAuthInfo Call:"});
    vrt_.entry_point_result = 1;
    expect_refusal(KOVA::unknown_error, {"Quorvant : VRT Library Pointer not valid"});
    tandry_.ticket = "";
    expect_refusal(KOVA::no_valid_user, {"Quorvant : No Valid User"});
    tandry_.signed_in = false;
    expect_refusal(KOVA::not_logged_in, {"Quorvant : Not Logged In Error"});
    // Without its last character the sync catalog no longer equals the folder that list() asks
    // for.
    tandry_.sync_catalog.pop_back();
    expect_refusal(KOVA::change_sync_catalog_required, {"Quorvant : Change Sync Catalog required"});
    // A whole new state also drops the sync catalog set before, so the library tries to set one
    // and is refused.
    tandry_ = {.accepts_sync_catalog = false};
    expect_refusal(KOVA::unknown_error, {"Quorvant : Unknown Error .Failed in Change Catalog Call"});
    // What is thrown is an int and no std::exception, and it still has to end as an error code.
    tandry_.on_call = [](std::string_view) { throw 42; };
    expect_refusal(KOVA::unknown_error, {unhandled});
}

TEST_F(Listing, NamesTheFolderThatBecomesTheSyncCatalog) {
    tandry_.sync_catalog = "";
    EXPECT_EQ(list().result, KOVA::no_error);
    EXPECT_EQ(tandry_.sync_catalog, sandbox_.folder());

    // The refused call still leaves its folder behind as the one that ChangeCatalog() will use.
    EXPECT_EQ(list("other/").result, KOVA::change_sync_catalog_required);
    tandry_.accepts_sync_catalog = false;
    EXPECT_FALSE(KOVA::ChangeCatalog());
    tandry_.accepts_sync_catalog = true;
    EXPECT_TRUE(KOVA::ChangeCatalog());
    EXPECT_EQ(tandry_.sync_catalog, "other/");
}

TEST_F(Listing, OfACatalogWithoutAlbumNamespaceBreaksOff) {
    // The online text is complete while the settings stop after the opening tagsdata, so the
    // online albums are written before the album tree is looked up.
    sql("DELETE FROM tag_table WHERE name = 'collection_ns'");
    const listing listed = list();
    EXPECT_EQ(listed.result, KOVA::unknown_error);
    EXPECT_THAT(listed.debugger_lines, ElementsAre("0", unhandled));
    EXPECT_EQ(listed.online, no_online_albums);
    EXPECT_EQ(listed.settings, "\n<syncsettings>\n<tagsdata>");
}

// The top-level tags are the children of id 0, so a group with that id contains its own namespace.
TEST_F(Listing, EndsOnATreeThatContainsItself) {
    add_album("Loop", collection_group_tag_type);
    // Going down from the group leads back to the group, so the listing must give up with an error
    // instead of descending for ever.
    sql("UPDATE tag_table SET id = 0 WHERE name = 'Loop'");
    EXPECT_EQ(list().result, KOVA::unknown_error);
}

}  // namespace
