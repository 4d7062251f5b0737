/*
 * Exercises media items and their renditions: how paths and dates are stored, when a path counts
 * as taken, and what is refused. Work runs inside commit(), or inside abandon(), which rolls it
 * back, and the outcome is read from the returned objects, from freshly loaded ones or from the
 * raw tables. The Renditions fixture builds on Media and adds a committed master and rendition
 * description, so these are there even for tests that abandon their own work.
 */
#include "catalog/model/media.h"

#include "catalog/model/cancel_callback_scope.h"
#include "catalog/model/rendition.h"
#include "catalog/model/search_index.h"
#include "catalog/model/volume.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using fixtures::rows;

constexpr const char* path_taken = "The path specified already exists in the database.";
// The time is midnight because a date read back from its stored range carries the start of that
// range. With a later time of day, the comparisons of a rendition's date with this one would fail.
const kest::partial_date a_day{boost::posix_time::ptime(boost::gregorian::date(2007, 6, 15)),
                               kest::date_precision::day};

class Media : public fixtures::catalog_test {
protected:
    kest::media create(std::string_view path) {
        return kest::create_media(handle(), volume_id(), path, "image/jpeg");
    }

    // The root matters for a built-in drive, where "D:" becomes the front of the full path. The
    // other callers leave it empty.
    long add_volume(kest::volume_type type, const std::string& root = {}) {
        return kest::add_volume(handle(), {.type = type, .drive_path_if_builtin = root}).id;
    }

    // Each row reads begin|end, where the end is the first moment after the period: 15 June 2007
    // to the day gives 20070615T000000|20070616T000000.
    rows dates_in(const std::string& table) const {
        return sql("SELECT search_date_begin, search_date_end FROM " + table);
    }
};

class Renditions : public Media {
protected:
    kest::media render(const kest::media& source, std::string_view path) {
        return kest::create_rendition(handle(), source, small, volume_id(), path, "image/png");
    }

    const kest::rendition_description_t small =
        commit([&] { return kest::create_rendition_description(handle(), "small"); });
    kest::media master = commit([&] { return create("/master.jpg"); });
};

TEST_F(Media, ANewItemIsAnUndatedMasterWithANormalisedPath) {
    // Backslashes become slashes and a leading slash is added, while the full path keeps its
    // letter case. The two search columns split folder from name and are in lower case, beyond
    // ASCII too: "Été" becomes "été" and "Ä.JPG" becomes "ä.jpg".
    const kest::media item = commit([&] { return create("Photos\\Été\\Ä.JPG"); });
    EXPECT_EQ(sql("SELECT full_filepath, filepath_search_index, filename_search_index, mime_type,"
                  " rendition_description_id FROM media_table"),
              rows{"/Photos/Été/Ä.JPG|/photos/été/|ä.jpg|image/jpeg|0"});
    // An undated item has the widest range instead of nulls, and the two sort tables carry the
    // same copy of it.
    for (const char* table : {"media_table", "media_stack_sort_table", "version_stack_sort_table"}) {
        EXPECT_EQ(dates_in(table), rows{"14000101T000000|99991231T235959.999999"}) << table;
    }
    // The object that create_media returned keeps change id 0 after the commit. Only a fresh load
    // shows the stamp.
    EXPECT_EQ(item.get_change_id(), 0);
    EXPECT_EQ(kest::load_media(handle(), item.get_id()).get_change_id(), change_id());
    // A folder index gets a trailing slash but, unlike an item's path, no leading one.
    EXPECT_EQ(kest::make_folder_search_index("A\\B"), "a/b/");
}

TEST_F(Media, PathsAreReadWithOrWithoutTheVolumesRoot) {
    abandon([&] {
        const kest::media item =
            kest::create_media(handle(), add_volume(kest::volume_type::builtin_drive, "D:"), "/x/y.jpg", "");
        // The argument true leaves out the volume's root, here "D:".
        EXPECT_EQ(item.get_full_path(false), "D:/x/y.jpg");
        EXPECT_EQ(item.get_full_path(true), "/x/y.jpg");
        EXPECT_EQ(item.get_folder(false), "D:/x/");
        EXPECT_EQ(item.get_folder(true), "/x/");
        EXPECT_EQ(item.get_file_name(), "y.jpg");
        // A bare name gets its leading slash on creation, so its folder is the top one and not
        // empty.
        EXPECT_EQ(create("z.jpg").get_folder(true), "/");
    });
}

TEST_F(Media, APathIsTakenOnItsVolumeInEveryLetterCase) {
    abandon([&] {
        kest::media first = create("/Photos/A.jpg");
        kest::media second = create("/other/a.jpg");
        // Differs from the first item's path in slashes and letter case only; both normalise to
        // folder "/photos/" and name "a.jpg".
        EXPECT_THROW_TEXT(create("photos\\a.JPG"), std::logic_error, path_taken);
        EXPECT_THROW_TEXT(second.change_filepath(volume_id(), "/photos/a.jpg"), std::logic_error, path_taken);
        // The refused change must leave the object's own path alone as well as the stored one.
        EXPECT_EQ(second.get_full_path(true), "/other/a.jpg");

        // An item does not stand in its own way, so it can change the letter case of its path.
        first.change_filepath(volume_id(), "/photos/a.jpg");
        // With false as the last argument, the item's own row does count, and its present path is
        // taken.
        EXPECT_THROW_TEXT(first.set_filepath(volume_id(), "/photos/a.jpg", false), std::logic_error,
                          path_taken);
        // Paths are compared within one volume, so the path that was refused above is free on
        // another.
        const long card = add_volume(kest::volume_type::removable_drive);
        second.change_filepath(card, "/photos/a.jpg");
        EXPECT_EQ(kest::load_media(handle(), second.get_id()).get_volume_id(), card);
    });
}

TEST_F(Media, AddingAnItemDoesNotVisitTheOthersOnItsVolume) {
    commit([&] {
        // Added before the counting starts, so that their own cost stays out of it.
        add_media(2000);
        int engine_steps_in_hundreds = 0;
        const kest::cancel_callback_scope counting(handle(), [&] {
            ++engine_steps_in_hundreds;
            return qrx::progress_result::proceed;
        });
        create("/one more.jpg");
        // A visit to each of the 2000 items takes at least one engine step an item. At one call
        // for every hundred steps that makes 20 calls, so staying below 20 rules out a scan.
        EXPECT_LT(engine_steps_in_hundreds, 20);
    });
}

TEST_F(Media, AMasterNeedsAFileNameAndARealVolume) {
    abandon([&] {
        // The name is what follows the last slash, so a path that ends in one has an empty name
        // just like the empty path.
        for (const char* path : {"", "/photos/"}) {
            EXPECT_THROW_TEXT(create(path), std::logic_error, "Cannot set a filepath with an empty name.");
        }
        EXPECT_THROW_TEXT(kest::create_media(handle(), add_volume(kest::volume_type::no_drive), "/a.jpg", ""),
                          std::logic_error, "A master must have a real filepath.");
        // No volume has this id. That is a runtime_error, while the misuses above are a
        // logic_error.
        EXPECT_THROW(kest::create_media(handle(), 999, "/a.jpg", ""), std::runtime_error);
    });
}

TEST_F(Media, ASetterStoresItsValueAgainAfterARollback) {
    kest::media item = commit([&] { return create("/old.jpg"); });
    // Runs twice on the same object, first in a transaction that is rolled back. A setter that
    // skipped a value because the object already had it would write nothing the second time and
    // leave the old row in place.
    const auto edit = [&] {
        item.set_mime_type("image/png");
        item.change_filepath(volume_id(), "/New/new.png");
        item.set_date(a_day);
    };
    abandon(edit);
    commit(edit);
    EXPECT_EQ(
        sql("SELECT mime_type, full_filepath, filepath_search_index, filename_search_index FROM media_table"),
        rows{"image/png|/New/new.png|/new/|new.png"});
    EXPECT_EQ(dates_in("media_table"), rows{"20070615T000000|20070616T000000"});
}

TEST_F(Media, ARefusedSetterChangesNeitherTheItemNorTheCatalog) {
    kest::media item = commit([&] { return create("/a.jpg"); });
    // There is no transaction here, which is reason enough for a setter to refuse. The getter must
    // then still give the old value.
    EXPECT_THROW(item.set_mime_type("outside/transaction"), std::logic_error);
    EXPECT_EQ(item.get_mime_type(), "image/jpeg");
    commit([&] {
        using namespace boost::date_time;
        for (const special_values special : {not_a_date_time, pos_infin, neg_infin}) {
            // An exact date is used as it is, while a year needs calendar arithmetic. Trying both
            // shows that the check does not depend on the precision.
            for (const auto precision : {kest::date_precision::exact, kest::date_precision::year}) {
                EXPECT_THROW_TEXT(item.set_date({boost::posix_time::ptime(special), precision}),
                                  std::logic_error, "Cannot set a date that is not a point in time.");
            }
        }
    });
    EXPECT_TRUE(item.get_date() == kest::make_undated_partial_date());
    // The transaction itself was committed, so a refused setter that had already stamped the item
    // would show here.
    EXPECT_EQ(stamped_media(), ids{});
}

TEST_F(Media, ADuplicateSharesEverythingButTheId) {
    commit([&] {
        kest::media source = create("/A.jpg");
        source.set_date(a_day);
        // A duplicate is the exception to the rule that a path occurs once on a volume: both rows
        // have "/A.jpg".
        kest::duplicate_media(handle(), source.get_id());
        // Even its own path is refused to the source now, because the duplicate has it as well.
        EXPECT_THROW_TEXT(source.change_filepath(volume_id(), "/A.jpg"), std::logic_error, path_taken);
    });
    // Expects the same row twice, once for the source and once for the duplicate.
    EXPECT_EQ(sql("SELECT full_filepath, filename_search_index, mime_type FROM media_table"),
              rows(2, "/A.jpg|a.jpg|image/jpeg"));
    EXPECT_EQ(dates_in("version_stack_sort_table"), rows(2, "20070615T000000|20070616T000000"));
}

TEST_F(Renditions, DescriptionsAreFoundByIdAndIdentifier) {
    // Nobody gave the master a description; a master has this built-in one from its creation.
    EXPECT_EQ(master.get_rendition_description().identifier, "kest_master_rendition");
    EXPECT_EQ(kest::get_rendition_description_by_identifier(handle(), "small").id, small.id);
    EXPECT_TRUE(kest::rendition_description_id_exists(handle(), small.id));
    EXPECT_FALSE(kest::rendition_description_identifier_exists(handle(), "large"));
    EXPECT_THROW(kest::get_rendition_description_by_identifier(handle(), "large"), std::runtime_error);
    EXPECT_THROW_TEXT(
        kest::create_rendition_description(handle(), "small"), std::logic_error,
        "Could not create the metadata description, because 'small' is already a metadata description.");
}

TEST_F(Renditions, ARenditionAndItsDuplicateHaveTheMasterAndItsDate) {
    abandon([&] {
        // Set before the rendering, as the rendition is expected to start out with the master's
        // date.
        master.set_date(a_day);
        const kest::media first = render(master, "/small.png");
        // The copy of a rendition is linked to the same master, and does not become a rendition of
        // the first one.
        const kest::media copy = kest::duplicate_media(handle(), first.get_id());
        EXPECT_THAT(master.get_rendition_ids(),
                    ::testing::UnorderedElementsAre(first.get_id(), copy.get_id()));
        for (const kest::media& rendition : {first, copy}) {
            EXPECT_EQ(rendition.get_master_id(), master.get_id());
            EXPECT_EQ(rendition.get_rendition_description().identifier, "small");
            EXPECT_TRUE(rendition.get_date() == a_day);
        }
        EXPECT_THROW_TEXT(render(first, "/smaller.png"), std::logic_error,
                          "Cannot create a rendition of a rendition.");
        EXPECT_THROW_TEXT(master.get_master_id(), std::logic_error, "Cannot get the master id of a master.");
    });
}

TEST_F(Renditions, AMasterOrADescriptionThatIsGoneIsRefusedBeforeAnythingIsWritten) {
    kest::media rolled_back;
    kest::rendition_description_t large;
    // Both objects outlive the rollback and so carry ids for which there is no row.
    abandon([&] {
        rolled_back = create("/lost.jpg");
        large = kest::create_rendition_description(handle(), "large");
    });
    commit([&] {
        EXPECT_THROW(render(rolled_back, "/1.png"), std::runtime_error);
        EXPECT_THROW(kest::create_rendition(handle(), master, large, volume_id(), "/2.png", ""),
                     std::runtime_error);
        // Removed only now, so that the refusal above is due to the description alone. The object
        // remains usable in C++ while its row is gone.
        master.remove(true);
        EXPECT_THROW(render(master, "/3.png"), std::runtime_error);
    });
    // The master was removed and the refused renditions left no row, so the table is empty after a
    // commit that went through.
    EXPECT_EQ(sql("SELECT id FROM media_table"), rows{});
}

TEST_F(Renditions, PathsMayRepeatOnlyWhereThereIsNoDrive) {
    abandon([&] {
        EXPECT_THROW_TEXT(render(master, "/master.jpg"), std::logic_error, path_taken);
        // A volume without a drive has no files that could collide, so two renditions can both
        // have an empty path there. It is normalised to "/" like other paths.
        const long nowhere = add_volume(kest::volume_type::no_drive);
        kest::create_rendition(handle(), master, small, nowhere, "", "");
        EXPECT_EQ(kest::create_rendition(handle(), master, small, nowhere, "", "").get_full_path(true), "/");
    });
}

TEST_F(Renditions, AMissingLinkToTheMasterIsReported) {
    const kest::media rendition = commit([&] { return render(master, "/small.png"); });
    // Removes the link behind the object's back. The master is looked up when asked for, so the
    // existing object notices.
    sql("DELETE FROM rendition_to_master_table");
    EXPECT_THROW_TEXT(rendition.get_master_id(), std::runtime_error,
                      "The database is in an invalid state. No master id exists for this rendition.");
}

TEST_F(Renditions, AMasterIsDeletedOnlyAfterItsRenditions) {
    commit([&] {
        kest::media rendition = render(master, "/small.png");
        // The refusal leaves the transaction usable, and the same master can be removed once its
        // rendition is gone.
        EXPECT_THROW_TEXT(master.remove(true), std::logic_error,
                          "Renditions must be deleted prior to deleting media");
        rendition.remove(true);
        master.remove(true);
    });
    // The union covers the link table too, so removing the rendition must also have removed its
    // link.
    EXPECT_EQ(sql("SELECT id FROM media_table UNION SELECT id FROM rendition_to_master_table"), rows{});
}

}  // namespace
