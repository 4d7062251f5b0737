/*
 * Exercises metadata descriptions, which fix a value's type and whether an owner may have several
 * items, and the items that a metadata view stores for media, tags, stacks or no owner. Tests in
 * the Metadata fixture make fresh descriptions through describe(), build items from them and store
 * these through the shared view inside commit() or abandon(). Results are read back through the
 * view, through the lists of stamped ids, or from the raw tables.
 */
#include "catalog/model/metadata_description.h"
#include "catalog/model/metadata_view.h"
#include "database/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using fixtures::rows;
using kest::metadata_item;
using enum kest::metadata_type;
using enum kest::metadata_association_type;
using values = std::vector<dbl::entry_data>;

const boost::posix_time::ptime noon(boost::gregorian::date(2008, 3, 1),
                                    boost::posix_time::time_duration(12, 0, 0));

// Keeps the order of the items, which the test of the ordering by type relies on.
values values_of(const std::vector<metadata_item>& items) {
    values found;
    for (const metadata_item& item : items) {
        found.push_back(item.get_value());
    }
    return found;
}

class Metadata : public fixtures::catalog_test {
protected:
    // Numbers the identifiers "test:1", "test:2" and so on, since a second description with the
    // same one is refused. The association is always the unassociated one, and the tests still
    // attach such items to media and tags: the view does not hold an item to its description's
    // association.
    kest::metadata_description_t describe(kest::metadata_type type, bool several = false) {
        return kest::create_metadata_description(handle(), "test:" + std::to_string(++described_), type,
                                                 unassociated_association_type, several);
    }

    const kest::metadata_view_t view{handle()};
    // Committed before the test body, in a transaction of their own, so they survive an abandon()
    // and do not count among what a later commit stamps.
    const ids m = commit([&] { return add_media(2); });
    const long tag_id = commit([&] { return add_tag("tag").get_id(); });

private:
    // Initialised after the members above, so their initialisers must not call describe().
    int described_ = 0;
};

using MetadataDescriptions = fixtures::catalog_test;

TEST_F(MetadataDescriptions, AreStoredByNameAndFoundByIdAndIdentifier) {
    const long id = commit([&] {
        kest::create_metadata_description(handle(), "a", string_type, media_association_type, false);
        kest::create_metadata_description(handle(), "b", integer_type, tag_association_type, false);
        kest::create_metadata_description(handle(), "c", decimal_type, unassociated_association_type, false);
        kest::create_metadata_description(handle(), "d", date_time_type, media_association_type, false);
        return kest::create_metadata_description(handle(), "e", blob_type, stack_association_type, true)
            .get_id();
    });
    // The types are stored under their names and not as numbers.
    EXPECT_EQ(sql("SELECT data_type, association_type FROM metadata_description_table ORDER BY id"),
              (rows{"string_type|media_association_type", "integer_type|tag_association_type",
                    "decimal_type|unassociated_association_type", "date_time_type|media_association_type",
                    "blob_type|stack_association_type"}));
    for (const auto& found : {kest::get_metadata_description(handle(), id),
                              kest::get_metadata_description_by_identifier(handle(), "e")}) {
        EXPECT_EQ(found.get_id(), id);
        EXPECT_EQ(found.get_identifier(), "e");
        EXPECT_EQ(found.get_data_type(), blob_type);
        EXPECT_EQ(found.get_association_type(), stack_association_type);
        EXPECT_TRUE(found.get_can_have_multiple_items());
    }
    // The id belongs to the last description created, so the one after it is free.
    EXPECT_THROW(kest::get_metadata_description(handle(), id + 1), std::runtime_error);
    EXPECT_FALSE(kest::metadata_description_id_exists(handle(), id + 1));
    // Type, association and the flag all differ from the first "a", so the identifier alone makes
    // the clash.
    EXPECT_THROW_TEXT(
        kest::create_metadata_description(handle(), "a", blob_type, tag_association_type, true),
        std::logic_error,
        "Could not create the metadata description, because 'a' is already a metadata description.");
}

TEST_F(MetadataDescriptions, UnknownTypesAreRefused) {
    // The types run from 0 to 4, so 5 is the first value past them. The same goes for 4 among the
    // four association types below.
    EXPECT_THROW_TEXT(kest::metadata_type_to_string(kest::metadata_type{5}), std::logic_error,
                      "An unrecognized metadata type was encounted.");
    // Names are matched with their letter case.
    EXPECT_THROW_TEXT(kest::metadata_type_from_string("String_type"), std::logic_error,
                      "An unrecognized metadata type string was encountered.");
    EXPECT_THROW_TEXT(kest::metadata_association_type_to_string(kest::metadata_association_type{4}),
                      std::logic_error, "An unrecognized metadata association type was encounted.");
    EXPECT_THROW_TEXT(kest::metadata_association_type_from_string(""), std::logic_error,
                      "An unrecognized metadata association type string was encountered.");
    EXPECT_THROW_TEXT(kest::metadata_view_t(handle()).get_media_items_of_type(1, kest::metadata_type{-1}),
                      std::logic_error, "An unrecognized metadata type was encountered.");
}

TEST_F(Metadata, AnOwnersItemsComeBackOrderedByType) {
    // The index of each value is the number of its type. The integer does not fit in 32 bits, and
    // the decimal is given as an int on purpose: it must come back as a double and still compare
    // equal to 3.
    const values stored{"text", 5'000'000'000LL, 3, noon, dbl::blob{0, 255}};
    commit([&] {
        // Stored from the last type to the first, so that a result in order of insertion would
        // come out reversed and fail.
        for (int type = 4; type >= 0; --type) {
            metadata_item item(stored[type], describe(kest::metadata_type{type}));
            view.create_media(item, m[0]);
            EXPECT_TRUE(view.get_item(item.get_id(), item.get_description()).get_value() == stored[type]);
            view.create_tag(item, tag_id);
        }
    });
    EXPECT_TRUE(values_of(view.get_all_media_items(m[0])) == stored);
    EXPECT_TRUE(values_of(view.get_all_tag_items(tag_id)) == stored);
    EXPECT_TRUE(view.get_all_media_items(m[1]).empty());
    EXPECT_TRUE(view.get_media_items_of_type(m[0], decimal_type).at(0).get_value().type() == typeid(double));

    // Takes away four of the five descriptions by plain SQL. After the reopening, only the text,
    // whose description is left, is still reported.
    sql("DELETE FROM metadata_description_table WHERE data_type != 'string_type'");
    reopen();
    // Needs a new view, as the fixture's one was made from the connection that reopen() replaced.
    EXPECT_EQ(kest::metadata_view_t(handle()).get_all_media_items(m[0]).size(), 1U);
}

TEST_F(Metadata, AValueOfTheWrongTypeIsRefusedForEveryType) {
    // Four of these are text that reads like the type wanted, such as "1" for an integer or an ISO
    // time for a date. Nothing is parsed or converted to make them fit.
    const values wrong{1, "1", "1.5", "20080301T120000", "bytes"};
    commit([&] {
        for (int type = 0; type < 5; ++type) {
            metadata_item item(wrong[type], describe(kest::metadata_type{type}));
            EXPECT_THROW(item.to_cell_value(), dbl::bad_entry_data_cast) << type;
            EXPECT_THROW(view.create_media(item, m[0]), dbl::bad_entry_data_cast) << type;
            // The type is checked before anything is stored: the item gets no id, and no item is
            // found for its description.
            EXPECT_FALSE(item.has_id());
            EXPECT_FALSE(view.have_unassociated(item.get_description()));
        }
    });
}

TEST_F(Metadata, ASecondItemNeedsADescriptionThatAllowsSeveral) {
    const std::string second = "There is already a metadata item for this description on this ";
    abandon([&] {
        metadata_item single(1, describe(integer_type));
        view.create_media(single, m[0]);
        // The limit is one item for each owner, so the same description can serve two media items
        // and a tag.
        view.create_media(single, m[1]);
        view.create_tag(single, tag_id);
        EXPECT_THROW_TEXT(view.create_media(single, m[0]), std::logic_error, second + "media.");
        EXPECT_THROW_TEXT(view.create_tag(single, tag_id), std::logic_error, second + "tag.");
        // Nothing was stored for a stack before this. The tag's item is what stands in the way, as
        // a stack goes by its tag's id.
        EXPECT_THROW_TEXT(view.create_stack(single, tag_id), std::logic_error, second + "stack.");
        // Here an item with any owner counts, so the three stored above are enough for a refusal.
        EXPECT_THROW_TEXT(view.create_unassociated(single), std::logic_error, second + "media.");

        metadata_item several(1, describe(integer_type, true));
        view.create_media(several, m[0]);
        // Storing the same object again makes a second item and does not replace the first.
        view.create_media(several, m[0]);
        view.create_unassociated(several);
        EXPECT_EQ(view.get_media(several.get_description(), m[0]).size(), 2U);
        // Two items on the media item and one without an owner: this query goes by the description
        // alone, whoever the owner is.
        EXPECT_EQ(view.get_unassociated(several.get_description()).size(), 3U);
        EXPECT_FALSE(view.have_tag(several.get_description(), tag_id));
    });
}

TEST_F(Metadata, ADamagedValueStillCountsAsThere) {
    metadata_item item(noon, commit([&] { return describe(date_time_type); }));
    commit([&] {
        view.create_media(item, m[0]);
        view.create_tag(item, tag_id);
    });
    // The text is no date, so reading the value would fail. The have functions must answer from
    // the row's presence, without reading it.
    sql("UPDATE metadata_date_time_table SET value = 'soon'");
    EXPECT_TRUE(view.have_media(item.get_description(), m[0]));
    EXPECT_TRUE(view.have_tag(item.get_description(), tag_id));
    EXPECT_TRUE(view.have_unassociated(item.get_description()));
    // The check for an earlier item must also do without the value, or the error would be about
    // the damage and not about the duplicate.
    EXPECT_THROW_TEXT(view.create_media(item, m[0]), std::logic_error,
                      ::testing::StartsWith("There is already"));
}

TEST_F(Metadata, ADescriptionThatWasRolledBackTakesNoValue) {
    metadata_item item;
    // The item keeps a description whose row went with the rollback, so storing it later must fail
    // and leave no value row without a description.
    abandon([&] { item = {"text", describe(string_type)}; });
    commit([&] { EXPECT_THROW(view.create_media(item, m[0]), std::runtime_error); });
    EXPECT_EQ(sql("SELECT * FROM metadata_string_table"), rows{});
}

TEST_F(Metadata, ANewItemStampsAMediaItemOrATagButNotAStack) {
    metadata_item item("text", commit([&] { return describe(string_type, true); }));
    commit([&] {
        // Shares a transaction with the media item, so the empty list of stamped tags cannot be
        // put down to a commit that stamped nothing at all.
        view.create_stack(item, tag_id);
        view.create_media(item, m[1]);
    });
    EXPECT_TRUE(view.have_stack(item.get_description(), tag_id));
    EXPECT_EQ(stamped_tags(), ids{});
    EXPECT_EQ(stamped_media(), ids{m[1]});
    commit([&] { view.create_tag(item, tag_id); });
    EXPECT_EQ(stamped_tags(), ids{tag_id});
}

TEST_F(Metadata, ChangingOrRemovingAnItemStampsAllItsOwners) {
    metadata_item item("old", commit([&] { return describe(string_type); }));
    commit([&] { view.create_tag(item, tag_id); });
    // Attaches the one item to both media items by plain SQL, so that with the tag it has three
    // owners.
    sql("INSERT INTO media_to_metadata_table (media_id, metadata_id) SELECT id, " +
        std::to_string(item.get_id()) + " FROM media_table");

    // Changes the object only; the view's set_value writes it to the catalog and stamps the
    // owners.
    item.set_value("new");
    commit([&] { view.set_value(item); });
    EXPECT_EQ(sql("SELECT value FROM metadata_string_table"), rows{"new"});
    EXPECT_EQ(stamped_media(), m);
    EXPECT_EQ(stamped_tags(), ids{tag_id});

    commit([&] { view.remove_item(item); });
    // The item is gone by now, yet its former owners are stamped, as what they show has changed.
    EXPECT_EQ(stamped_media(), m);
    EXPECT_EQ(stamped_tags(), ids{tag_id});
    EXPECT_FALSE(view.have_media(item.get_description(), m[0]));
    // The two link rows stay behind when the item is removed, so a link alone does not make
    // have_media true.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM media_to_metadata_table"), rows{"2"});
    // The object still has its id, but there is no row left to update.
    abandon([&] { EXPECT_THROW(view.set_value(item), std::runtime_error); });
}

}  // namespace
