/*
 * Tests what a transaction does to change ids, stamps, caches and undo. A commit takes the next
 * change id and stamps the tags and media marked as changed, while a rollback has to bring cached
 * tags, descriptions and volume roots back in line with the file. Other processes are imitated by
 * SQL that goes round the handle or by a second connection that holds a lock, and the stored
 * change id is how their commits are noticed. The undo tests reuse the same fixture and treat each
 * undo or redo as a further change with its own id.
 */
#include "catalog/model/media.h"
#include "catalog/model/metadata_description.h"
#include "catalog/model/rendition.h"
#include "catalog/model/volume.h"
#include "catalog/model/volume_paths.h"
#include "catalog/store/errors.h"
#include "catalog/store/query.h"
#include "catalog/store/read_transaction.h"
#include "database/errors.h"
#include "database/sqlite/sqlite_database.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using namespace fixtures;

/// Starts with one tag, made by change 3.
class CatalogTransaction : public catalog_test {
protected:
    /// As the caches have it.
    kest::tag album() const { return kest::get_tag(handle(), album_id_); }

    void commit_nothing() {
        commit([] {});
    }

    // Logging must be asked for at begin, before the work runs, since the undo object is made from
    // what was logged and is handed over by the commit itself.
    template <class Work>
    qrx::undo_object commit_with_undo(const Work& work) {
        kest::transaction writing(handle());
        writing.begin(dbl::undo_mode::logged);
        work();
        return writing.end_with_undo();
    }

    // Changes the file without the handle's caches learning of it. With an id other than the last
    // one known to the handle this looks like another process's commit; with the same id the
    // change goes unnoticed.
    void rename_behind_our_back(long change_id) const {
        sql("UPDATE tag_table SET name = 'Theirs' WHERE name = 'Album';"
            "UPDATE change_table SET change_id = " +
            std::to_string(change_id));
    }

    /// Adds a description of each kind and a volume, and reads them into the caches. Returns the volume's id.
    long add_and_cache_settings() {
        // Each description is looked up by id and by identifier, because either lookup could keep
        // a stale answer later on.
        const auto& catalog = handle();
        note_id_ = kest::create_metadata_description(catalog, "note", {}, {}, false).get_id();
        proxy_id_ = kest::create_rendition_description(catalog, "proxy").id;
        kest::get_metadata_description(catalog, note_id_);
        kest::get_metadata_description_by_identifier(catalog, "note");
        kest::get_rendition_description(catalog, proxy_id_);
        kest::get_rendition_description_by_identifier(catalog, "proxy");
        return kest::add_volume(catalog, {.serial = "1234", .drive_path_if_builtin = "D:"}).id;
    }

    void expect_descriptions_gone() const {
        EXPECT_FALSE(kest::metadata_description_id_exists(handle(), note_id_));
        EXPECT_FALSE(kest::metadata_description_identifier_exists(handle(), "note"));
        EXPECT_FALSE(kest::rendition_description_id_exists(handle(), proxy_id_));
        EXPECT_FALSE(kest::rendition_description_identifier_exists(handle(), "proxy"));
    }

    void expect_settings_gone(long volume) const {
        expect_descriptions_gone();
        EXPECT_FALSE(kest::has_volume_root_path(handle(), volume));
    }

    // Runs while the fixture is being constructed, so it relies on the base class having opened
    // the catalog already. It is the commit that takes id 3, from which the tests count.
    const long album_id_ = commit([&] { return add_tag("Album").get_id(); });
    long note_id_ = 0;
    long proxy_id_ = 0;
};

TEST_F(CatalogTransaction, EveryCommitTakesAChangeIdAndStampsOnlyWhatItChanged) {
    const ids media = commit([&] { return add_media(2); });
    commit([&] { kest::load_media(handle(), media[1]).set_mime_type("image/png"); });
    // Takes id 6 although nothing was changed, while the media keep 4 and 5 and the tag keeps 3.
    commit_nothing();

    EXPECT_EQ(sql("SELECT * FROM change_table"), rows{"6|db_changed"});
    EXPECT_EQ(sql("SELECT change_id FROM media_table ORDER BY id"), (rows{"4", "5"}));
    EXPECT_EQ(album().get_change_id(), 3);
    // The length of 15 fits a form such as 20090101T000000, and the comparison is with the current
    // time in UTC.
    EXPECT_EQ(sql("SELECT group_concat(change_id) FROM db_change_timestamp_table"
                  " WHERE length(change_date_time) = 15 AND change_date_time"
                  " BETWEEN strftime('%Y%m%dT%H%M%S', 'now', '-10 minutes') AND strftime('%Y%m%dT%H%M%S')"),
              rows{"1,2,3,4,5,6"});
}

TEST_F(CatalogTransaction, ATagReadInsideItShowsTheNewStampAfterwards) {
    commit([&] {
        album().set_name("Renamed");
        // Stamps are written at the end, so this reading puts the tag into the cache with its old
        // id. The commit must not leave that copy behind.
        EXPECT_EQ(album().get_change_id(), 3);
    });
    EXPECT_EQ(album().get_change_id(), 4);
}

TEST_F(CatalogTransaction, TimeStampsArePrunedAThousandAtATime) {
    const std::string range = "SELECT min(change_id), max(change_id) FROM db_change_timestamp_table";
    sql("WITH RECURSIVE n(i) AS (VALUES (4) UNION ALL SELECT i + 1 FROM n WHERE i < 10999)"
        "INSERT INTO db_change_timestamp_table SELECT i, '20090101T000000' FROM n;"
        "UPDATE change_table SET change_id = 10999");
    // With ids 1 to 11000 present nothing goes. The commit of 11001 removes 1 to 1000, and that of
    // 11002 removes nothing, so pruning happens in steps and not at each commit.
    for (const char* expected : {"1|11000", "1001|11001", "1001|11002"}) {
        commit_nothing();
        EXPECT_EQ(sql(range), rows{expected});
    }
}

TEST_F(CatalogTransaction, ACommitDoesNotDisturbASearchThatIsBeingRead) {
    const ids media = commit([&] { return add_media(3); });
    ids found;
    for (const dbl::query_row& row : kest::query_t("SELECT id FROM media_table ORDER BY id", handle())) {
        found.push_back(row[0].get_long());
        // Commits while the SELECT of the loop is still under way; the search must go on and
        // deliver each medium once.
        commit([&] { album().add_media(found.back()); });
    }
    EXPECT_EQ(found, media);
    EXPECT_FALSE(kest::query_t("SELECT 1 FROM sqlite_temp_master", handle()).has_rows());
}

TEST_F(CatalogTransaction, ARollbackTakesTheCachesBackAndLeavesItsMarksForTheNextCommit) {
    // Loads the roots before the transaction begins, so that the rollback has an earlier state to
    // return to, with E: for 900.
    kest::set_volume_root_path(kest::load_volume_root_paths(handle()), 900, "E:");
    long volume = 0;
    abandon([&] {
        album().set_name("Lost");
        EXPECT_EQ(album().get_name(), "Lost");
        volume = add_and_cache_settings();
        EXPECT_TRUE(kest::has_volume_root_path(handle(), volume));
        kest::set_volume_root_path(handle(), 900, "F:");
    });
    EXPECT_EQ(album().get_name(), "Album");
    expect_settings_gone(volume);
    EXPECT_EQ(kest::get_volume_root_path(handle(), 900), "E:");

    // The rollback kept the mark on the tag, so this empty commit stamps it with 4 although its
    // row was never changed. An unneeded stamp is the harmless side of that choice.
    commit_nothing();
    EXPECT_EQ(album().get_change_id(), 4);
}

TEST_F(CatalogTransaction, TheCommitOfAnotherProcessAlsoDropsTheMarksThatARollbackLeft) {
    abandon([&] { album().set_name("Lost"); });
    rename_behind_our_back(7);
    // The stored id is 7 where the handle knew 3, so the marks are dropped along with the caches
    // and the tag keeps its stamp 3.
    commit_nothing();
    EXPECT_EQ(album().get_change_id(), 3);
}

// The reopened catalog has not been asked for its roots yet, so their first reading sees the
// volume as removable and without a root. Keeping that reading after the rollback would lose D:.
TEST_F(CatalogTransaction, VolumeRootsFirstReadInsideARollbackAreReadAgain) {
    sql("INSERT INTO volume_table VALUES (900, '', '1234', 'D:', 'builtin_drive')");
    reopen();
    abandon([&] {
        kest::update_volume(handle(),
                            {.serial = "1234", .type = kest::volume_type::removable_drive, .id = 900});
        kest::load_volume_root_paths(handle());
    });
    EXPECT_EQ(kest::volume_full_path(kest::load_volume_root_paths(handle()), 900, "/a.jpg"), "D:/a.jpg");
}

// Neither a second begin that is refused nor a transaction that never began may roll back, or
// clear marks, when it is destroyed. The name, the stamp 4 and the root all depend on the outer
// one staying intact.
TEST_F(CatalogTransaction, ARefusedOrUnusedOneLeavesTheOpenOneAlone) {
    commit([&] {
        album().set_name("Renamed");
        kest::set_volume_root_path(handle(), 900, "E:");
        EXPECT_THROW(kest::transaction(handle()).begin(), std::logic_error);
        const kest::transaction unused(handle());
    });
    EXPECT_EQ(album().get_name(), "Renamed");
    EXPECT_EQ(album().get_change_id(), 4);
    EXPECT_TRUE(kest::has_volume_root_path(handle(), 900));
}

// The catalog is closed while the transaction is open, so ending the transaction afterwards must
// cope with a closed connection.
TEST_F(CatalogTransaction, MayOutliveItsCatalog) {
    abandon([&] {
        album().set_name("Lost");
        close();
    });
    reopen();
    EXPECT_EQ(album().get_name(), "Album");
}

TEST_F(CatalogTransaction, ItsBeginEmptiesTheCachesOnlyAfterTheCommitOfAnotherProcess) {
    kest::set_volume_root_path(handle(), 900, "E:");
    album();
    // Leaves the id at 3, the one the handle itself wrote, so the two commits that follow see no
    // foreign change and the cached name survives them.
    rename_behind_our_back(3);
    commit_nothing();
    commit_nothing();
    EXPECT_EQ(album().get_name(), "Album");

    const long volume = commit([&] { return add_and_cache_settings(); });
    sql("DELETE FROM metadata_description_table; DELETE FROM rendition_description_table WHERE id != 0");
    // The handle's last commit took 6, so 7 reveals a foreign commit at the next begin. The name
    // has been "Theirs" in the file since the first call.
    rename_behind_our_back(7);
    abandon([&] {
        EXPECT_EQ(album().get_name(), "Theirs");
        expect_descriptions_gone();
    });
    // The roots of the volumes are where this computer finds them, whoever writes the catalog.
    EXPECT_TRUE(kest::has_volume_root_path(handle(), volume));
    EXPECT_TRUE(kest::has_volume_root_path(handle(), 900));
}

TEST_F(CatalogTransaction, AReadingOneTakesNoWriteLockAndSeesWhatWasCommitted) {
    const dbl::sqlite_database other(catalog_path());
    // Holds the write lock for the whole reading, so a read transaction that asked for that lock
    // would fail here.
    dbl::query(other, "BEGIN IMMEDIATE").execute();
    dbl::query(other, "UPDATE tag_table SET name = 'Uncommitted'").execute();
    {
        const kest::read_transaction reading(handle());
        EXPECT_EQ(album().get_name(), "Album");
    }
    dbl::query(other, "ROLLBACK").execute();
}

TEST_F(CatalogTransaction, NoticesAnotherProcessThatTookTheIdOfAFailedCommit) {
    {
        const dbl::sqlite_database other(catalog_path());
        // An unfinished SELECT on a second connection keeps its read lock, which stops the commit
        // from completing. The scope ends before the next step so that the lock is gone.
        const dbl::query_iterator reading =
            dbl::select_value(other, "SELECT id FROM tag_table", dbl::column_type::of<long>()).run();
        EXPECT_THROW(commit_nothing(), dbl::database_busy_error);
    }
    album();
    // The failed commit would have taken 4. If the handle remembered 4 as its own, this foreign
    // commit with the same id would pass unnoticed and the old name cached above would be shown.
    rename_behind_our_back(4);
    abandon([&] { EXPECT_EQ(album().get_name(), "Theirs"); });
}

TEST_F(CatalogTransaction, AnEndThatIsTriedAgainKeepsItsChangeIdAndItsMarks) {
    kest::transaction writing(handle());
    writing.begin(dbl::undo_mode::logged);
    album().set_name("Renamed");
    {
        const dbl::sqlite_database other(catalog_path());
        const dbl::query_iterator reading =
            dbl::select_value(other, "SELECT id FROM tag_table", dbl::column_type::of<long>()).run();
        // A failed end leaves the transaction open, so it can be tried again or given more work.
        EXPECT_THROW(writing.end_with_undo(), dbl::database_busy_error);
        EXPECT_THROW(writing.end_with_undo(), dbl::database_busy_error);
    }
    const ids added_between = add_media(1);
    const qrx::undo_object undo = writing.end_with_undo();
    // Three attempts have used up a single id, and the medium added between them is part of the
    // same change.
    EXPECT_EQ(change_id(), 4);
    EXPECT_EQ(album().get_change_id(), 4);
    EXPECT_EQ(stamped_media(), added_between);

    undo->undo();
    EXPECT_EQ(album().get_name(), "Album");
    // The undo is a commit too, so the tag is stamped once more although its name is the old one.
    EXPECT_EQ(stamped_tags(), ids{album_id_});
}

using CatalogUndo = CatalogTransaction;

TEST_F(CatalogUndo, OfAChangeIsAChangeOfItsOwn) {
    const qrx::undo_object undo = commit_with_undo([&] { album().set_name("Renamed"); });
    EXPECT_EQ(album().get_name(), "Renamed");
    undo->undo();
    EXPECT_EQ(album().get_name(), "Album");
    // The rename took 4 and its undo takes 5; the stamp does not return to 3.
    EXPECT_EQ(album().get_change_id(), 5);

    // Moves the stored id on, so the redo has to take 21 and not an id remembered from the time of
    // the undo.
    sql("UPDATE change_table SET change_id = 20");
    undo->redo();
    EXPECT_EQ(album().get_name(), "Renamed");
    EXPECT_EQ(album().get_change_id(), 21);

    close();
    EXPECT_THROW(undo->undo(), kest::connection_error);
}

TEST_F(CatalogUndo, WorksForCreatedAndDeletedTagsAndMedia) {
    const long first = commit([&] { return add_media(1)[0]; });
    const qrx::undo_object undo = commit_with_undo([&] {
        add_tag("New").add_media(add_media(1)[0]);
        album().remove(true);
        kest::load_media(handle(), first).remove(true);
    });
    // Lists the tags and media stamped by the latest change, leaving out tags whose parent is 0.
    // The last count multiplies media by tags, so 1 means exactly one of each is left.
    const std::string stamped =
        "SELECT name FROM tag_table WHERE parent_id != 0 AND change_id = (SELECT change_id FROM "
        "change_table);"
        "SELECT full_filepath FROM media_table WHERE change_id = (SELECT change_id FROM change_table);"
        "SELECT count(*) FROM media_table, tag_table WHERE parent_id != 0";
    // The second round shows that one undo object can go back and forth repeatedly.
    for (int round = 0; round < 2; ++round) {
        undo->undo();
        EXPECT_EQ(sql(stamped), (rows{"Album", "/photos/1.jpg", "1"}));
        EXPECT_EQ(album().get_name(), "Album");
        undo->redo();
        EXPECT_EQ(sql(stamped), (rows{"New", "/photos/2.jpg", "1"}));
        EXPECT_THROW(album(), std::runtime_error);
    }
}

TEST_F(CatalogUndo, TakesDescriptionsAndVolumeRootsAlong) {
    kest::load_volume_root_paths(handle());
    long volume = 0;
    const qrx::undo_object undo = commit_with_undo([&] { volume = add_and_cache_settings(); });
    undo->undo();
    expect_settings_gone(volume);
    undo->redo();
    EXPECT_EQ(kest::get_volume_root_path(handle(), volume), "D:");
}

// A root set by the host after the rollback, or after the change being undone, must win. Putting
// back a whole earlier set of roots would lose E: in the first half and F: in the second.
TEST_F(CatalogUndo, OrARollbackOfTheFirstReadingOfTheRootsSparesOneThatIsSetLater) {
    abandon([&] { add_media(1); });
    kest::set_volume_root_path(handle(), volume_id(), "E:");
    EXPECT_EQ(kest::volume_full_path(handle(), volume_id(), "/a.jpg"), "E:/a.jpg");

    reopen();
    const qrx::undo_object undo = commit_with_undo([&] { add_media(1); });
    kest::set_volume_root_path(handle(), volume_id(), "F:");
    undo->undo();
    EXPECT_EQ(kest::volume_full_path(handle(), volume_id(), "/a.jpg"), "F:/a.jpg");
}

// The test asks for no path until the undo and redo are over, so the right root must follow from
// the stored rows and not from an earlier reading.
TEST_F(CatalogUndo, OfAChangeOfKindBringsBackARootThatWasNeverRead) {
    sql("INSERT INTO volume_table VALUES (900, '', '1234', 'D:', 'builtin_drive')");
    const qrx::undo_object undo = commit_with_undo([&] {
        kest::update_volume(handle(),
                            {.serial = "1234", .type = kest::volume_type::removable_drive, .id = 900});
    });
    undo->undo();
    undo->redo();
    EXPECT_EQ(kest::volume_full_path(handle(), 900, "/a.jpg"), "/a.jpg");
    undo->undo();
    EXPECT_EQ(kest::volume_full_path(handle(), 900, "/a.jpg"), "D:/a.jpg");
}

TEST_F(CatalogUndo, ThatMeetsALaterChangeTakesNoChangeId) {
    const qrx::undo_object undo = commit_with_undo([&] { album().set_name("Renamed"); });
    commit([&] { album().set_name("Later"); });
    // The tag was changed again by 5, so the undo of 4 is refused. It must leave the later name
    // and use up no id.
    EXPECT_THROW(undo->undo(), dbl::record_changed_error);
    EXPECT_EQ(album().get_name(), "Later");
    EXPECT_EQ(change_id(), 5);
}

}  // namespace
