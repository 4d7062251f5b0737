#include "catalog/util/metadata.h"

#include "catalog/util/day_notes.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using MetadataByIdentifier = fixtures::catalog_test;
using DayNotes = fixtures::catalog_test;
using boost::gregorian::date;
using fixtures::ids;
using fixtures::rows;
using enum kest::metadata_type;

rows texts_of(const std::vector<kest::metadata_item>& items) {
    rows texts;
    for (const kest::metadata_item& item : items) {
        texts.push_back(item.get_value().get_string());
    }
    return texts;
}

TEST_F(MetadataByIdentifier, ASecondValueReplacesTheFirstExceptForFaces) {
    const ids m = commit([&] { return add_media(2); });
    const long tag = commit([&] { return add_tag("tag").get_id(); });
    commit([&] { kest_util::create_media(handle(), "dc:title", string_type, m[1], "untouched"); });
    for (const char* text : {"first", "second"}) {
        commit([&] {
            kest_util::set_tag_metadata(handle(), "lmg:FaceData", string_type, tag, text);
            kest_util::set_catalog_metadata(handle(), "db:guid", string_type, text);
            kest_util::create_media(handle(), "dc:title", string_type, m[0], text);
            kest_util::create_media(handle(), "lmg:FaceData", string_type, m[0], text);
        });
    }
    EXPECT_EQ(texts_of(kest_util::get_tag_metadata(handle(), "lmg:FaceData", tag)), rows{"second"});
    EXPECT_EQ(texts_of(kest_util::get_catalog_metadata(handle(), "db:guid")), rows{"second"});
    EXPECT_EQ(texts_of(kest_util::get_media_metadata(handle(), "dc:title", m[0])), rows{"second"});
    EXPECT_EQ(texts_of(kest_util::get_media_metadata(handle(), "dc:title", m[1])), rows{"untouched"});
    EXPECT_EQ(texts_of(kest_util::get_media_metadata(handle(), "lmg:FaceData", m[0])),
              (rows{"first", "second"}));
    EXPECT_EQ(stamped_tags(), ids{tag});
}

TEST_F(MetadataByIdentifier, OnlyASetterCreatesADescriptionAndThatKeepsItsType) {
    abandon([&] {
        EXPECT_THROW(kest_util::get_catalog_metadata(handle(), "count"), std::runtime_error);
        kest_util::set_catalog_metadata(handle(), "count", integer_type, 1);
        EXPECT_EQ(
            kest_util::create_or_load_metadata_description(handle(), "count", string_type).get_data_type(),
            integer_type);
    });
}

TEST_F(MetadataByIdentifier, ATagIconIsThreeValues) {
    abandon([&] {
        const long tag = add_tag("tag").get_id();
        const auto value = [&](std::string_view identifier) {
            return kest_util::get_tag_metadata(handle(), identifier, tag).at(0).get_value();
        };
        kest_util::set_tag_icon(handle(), tag, {1, 0, 2}, 42, "1,2,3,4");
        EXPECT_EQ(value("lmg:TagIcon").get_blob(), (dbl::blob{1, 0, 2}));
        EXPECT_EQ(value("lmg:TagIconMediaId").get_long(), 42);
        EXPECT_EQ(value("lmg:TagIconMediaCropRect").get_string(), "1,2,3,4");
    });
}

TEST_F(DayNotes, ADayHasOneNoteWhichIsFoundByDayYearOrPrefix) {
    EXPECT_THROW(kest_util::get_day_notes_of_year(handle(), 2008), std::runtime_error);
    commit([&] {
        kest_util::set_day_note(handle(), date(2008, 3, 1), "Party");
        kest_util::set_day_note(handle(), date(2008, 12, 31), "100% %1%");
        kest_util::set_day_note(handle(), date(2009, 1, 1), "");
        kest_util::set_day_note(handle(), date(2008, 3, 1), "Birthday");
        kest_util::set_day_note(handle(), date(), "Undated");
        kest_util::set_catalog_metadata(handle(), "other", string_type, "20080301-Other");
    });
    EXPECT_EQ(texts_of(kest_util::find_day_notes(handle(), date(2008, 3, 1))), rows{"20080301-Birthday"});
    EXPECT_EQ(texts_of(kest_util::find_day_notes(handle(), date())), rows{"not-a-date-time-Undated"});
    EXPECT_EQ(texts_of(kest_util::get_day_notes_of_year(handle(), 2008)),
              (rows{"20080301-Birthday", "20081231-100% %1%"}));
    EXPECT_EQ(texts_of(kest_util::get_day_notes_of_year(handle(), 200)), rows{});
    EXPECT_EQ(texts_of(kest_util::find_day_note_items(handle(), "____0101")), rows{"20090101-"});
}

}  // namespace
