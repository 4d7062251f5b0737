#include "catalog/util/initialization.h"

#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::rows;

class Initialization : public fixtures::catalog_test {
protected:
    void initialize() {
        commit([&] {
            kest_util::initialize_catalog(handle(),
                                          {"People", "Family", "People", "Places", "Events", "Other", "QR"});
        });
    }

    void set_revision(int revision) {
        commit([&] {
            kest_util::set_catalog_metadata(handle(), "db:initialize_revision",
                                            kest::metadata_type::integer_type, revision);
        });
    }

    rows tags() const {
        return sql(
            "SELECT ifnull(p.name || '/', '') || t.name, t.type_name,"
            " t.media_is_ordered || t.can_tag_media || t.can_have_children"
            " FROM tag_table t LEFT JOIN tag_table p ON p.id = t.parent_id ORDER BY t.id");
    }
};

using BuiltInTags = fixtures::catalog_test;

TEST_F(Initialization, ANewCatalogGetsTheStandardDescriptions) {
    EXPECT_EQ(kest_util::get_initialize_revision(handle()), 0);
    initialize();
    EXPECT_EQ(kest_util::get_initialize_revision(handle()), 19);
    EXPECT_EQ(sql("SELECT group_concat(identifier || '=' || replace(data_type, '_type', ''), ' ')"
                  " FROM (SELECT * FROM metadata_description_table ORDER BY id)"),
              rows{"tiff:ImageDescription=string album:notes=string xmp:Rating=integer lmg:FileSize=integer "
                   "lmg:FileSizeOriginal=integer lmg:FileDate=date_time lmg:FileDateOriginal=date_time "
                   "lmg:FileNameOriginal=string lmg:guid=string lmg:FaceData=string "
                   "lmg::FaceDectectorVersion=integer xmpDM:Duration=integer exif:RelatedSoundFile=string "
                   "lmg:ProxyFile=string tiff:ImageWidth=integer tiff:ImageHeight=integer "
                   "exif:GPSLongitude=decimal exif:GPSLatitude=decimal lmg:CalendarDayDelegate=integer "
                   "xmp:CreateDate=date_time exif:Make=string exif:Model=string exif:ExposureTime=decimal "
                   "exif:ExposureProgram=integer exif:ExposureBias=decimal exif:FocalLength=decimal "
                   "exif:ISOSpeedRatings=integer exif:FNumber=decimal exif:Flash=integer dc:creator=string "
                   "dc:title=string creation:MediaCount=integer mvx:FrameRate=decimal "
                   "mvx:MediaDuration=decimal mvx:MediaFormat=string mvx:Resolution=string "
                   "lmg:ImportSourceType=string lmg:ImportSourceName=string lmg:ImportSourceId=string "
                   "lmg:ImportSourcePath=string lmg:TagSortName=string lmg:TagColor=integer lmg:TagIcon=blob "
                   "lmg:TagIconMediaId=integer lmg:TagIconMediaCropRect=string lmg:TagDate=date_time "
                   "lmg:TagNotes=string lmg:TagLatitude=decimal lmg:TagLongitude=decimal lmg:TagZoom=decimal "
                   "lmg:PrinterName=string lmg:EmailRecipients=string lmg:ServiceName=string "
                   "lmg:ProjectName=string lmg:SmartCollectionSearchData=blob lmg:SmartAlbumSearchData=blob "
                   "db:initialize_revision=integer db:day_note=string db:guid=string"});
    EXPECT_EQ(
        sql("SELECT identifier, association_type, can_have_multiple_items FROM metadata_description_table"
            " WHERE can_have_multiple_items OR association_type != 'unassociated_association_type' ORDER BY "
            "id"),
        (rows{"lmg:FaceData|media_association_type|1", "lmg::FaceDectectorVersion|media_association_type|0",
              "db:day_note|unassociated_association_type|1"}));
}

TEST_F(Initialization, ANewCatalogGetsTheBuiltInTagsAndUserTagsWithoutALocation) {
    initialize();
    EXPECT_EQ(tags(), (rows{
                          "stack_ns|custom_tag_namespace|001",
                          "user_ns|custom_tag_namespace|001",
                          "user_ns/QR|user_qr_code|010",
                          "user_ns/People|user_person|011",
                          "People/Family|user_person|011",
                          "People/People|user_person|011",
                          "user_ns/Places|user_place|011",
                          "user_ns/Events|user_event|011",
                          "user_ns/Other|user_misc|011",
                          "collection_ns|custom_tag_namespace|001",
                          "smartcollect_ns|custom_tag_namespace|001",
                          "import_ns|custom_tag_namespace|001",
                          "hidden_ns|custom_tag_namespace|001",
                          "hidden_ns/Hidden|hidden|010",
                          "history_ns|custom_tag_namespace|001",
                          "rejected_face_ns|custom_tag_namespace|001",
                          "rejected_face_ns/|rejected_face|010",
                      }));
    EXPECT_EQ(sql("SELECT identifier, value, COUNT(DISTINCT tag_id) FROM metadata_decimal_table v"
                  " JOIN metadata_description_table d ON d.id = description_id"
                  " JOIN tag_to_metadata_table ON metadata_id = v.id GROUP BY 1, 2"),
              (rows{"lmg:TagLatitude|-91|7", "lmg:TagLongitude|-181|7"}));
}

TEST_F(Initialization, ASecondRunRestoresTheBuiltInTagsButNotTheUsersOrTheGuid) {
    initialize();
    const rows guid = sql("SELECT value FROM metadata_string_table");
    EXPECT_THAT(guid, ::testing::ElementsAre(::testing::SizeIs(36)));
    sql("UPDATE tag_table SET name = lower(name) WHERE name IN ('Hidden', 'Places')");
    reopen();
    rows expected = tags();
    initialize();
    EXPECT_EQ(tags(), expected);

    commit([&] { kest_util::invalidate_initialize_revision(handle()); });
    EXPECT_EQ(kest_util::get_initialize_revision(handle()), -1);
    initialize();
    expected.emplace_back("hidden_ns/Hidden|hidden|010");
    EXPECT_EQ(tags(), expected);
    EXPECT_EQ(sql("SELECT value FROM metadata_string_table"), guid);
}

TEST_F(Initialization, AnOlderRevisionIsRaisedAndANewerOneKept) {
    set_revision(20);
    initialize();
    EXPECT_EQ(kest_util::get_initialize_revision(handle()), 20);

    set_revision(18);
    EXPECT_FALSE(kest_util::is_catalog_initialized(handle()));
    initialize();
    EXPECT_TRUE(kest_util::is_catalog_initialized(handle()));
    EXPECT_EQ(sql("SELECT name FROM tag_table WHERE name LIKE 'user%' OR type_name LIKE 'user%'"),
              rows{"user_ns"});
}

TEST_F(BuiltInTags, TheUserPutsOnlyKeywordsAlbumsAndTheHiddenTagOnMedia) {
    using namespace kest_util;
    const struct {
        kest::tag_type_t type;
        const char* stored;
        bool by_hand;
    } cases[] = {
        {user_misc_tag_type(), "user_misc|010", true},
        {hidden_tag_type(), "hidden|010", true},
        {collection_tag_type(), "collection|110", true},
        {user_qr_code_tag_type(), "user_qr_code|010", false},
        {collection_intel_viiv_tag_type(), "collection_intel_viiv|110", false},
        {collection_group_tag_type(), "collection_group|001", false},
        {smartcollect_tag_type(), "smartcollect|000", false},
        {smartcollect_group_tag_type(), "smartcollect_group|001", false},
        {history_category_tag_type("user_group"), "user_group|001", false},
    };
    rows expected;
    commit([&] {
        for (const auto& each : cases) {
            EXPECT_EQ(is_user_or_album_tag(add_tag("tag", each.type)), each.by_hand) << each.stored;
            expected.emplace_back(each.stored);
        }
    });
    EXPECT_EQ(sql("SELECT type_name, media_is_ordered || can_tag_media || can_have_children FROM tag_table"
                  " WHERE name = 'tag' ORDER BY id"),
              expected);
    EXPECT_FALSE(is_user_or_album_tag({}));
}

TEST_F(BuiltInTags, AChildIsFoundByItsExactNameWhateverItsKind) {
    abandon([&] {
        const kest::tag parent = add_tag("parent");
        const auto child_id = [&](std::string_view name, const kest::tag_type_t& type) {
            return kest_util::create_or_load_child_tag_by_query(parent, name, type).get_id();
        };
        const long first = child_id("Child", {});
        EXPECT_EQ(child_id("Child", kest_util::collection_tag_type()), first);
        EXPECT_NE(child_id("child", {}), first);
    });
}

}  // namespace
