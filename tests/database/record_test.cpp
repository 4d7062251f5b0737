/*
 * Checks how records and the row functions below them write to a table. A record keeps a snapshot
 * of its row, and saving builds an UPDATE from the columns that differ from it. The save policy
 * decides whether the WHERE clause names just the id or also the old values, and removal either
 * refuses or cascades when other rows refer to the record. Saving and removing need an open
 * transaction, and the stored rows are read by plain SQL after it has ended.
 */
#include "database/database_test.h"
#include "database/row_writes.h"

namespace {

using namespace dbl;
using namespace fixtures;
using Records = database_test;

TEST_F(Records, StatementsCarryEveryValueAsAParameter) {
    const open_transaction writing(database());
    cell_list cells{{}, "'; --", {}};
    // Drawing a new id also writes it into cells, so the statements below, built from the same
    // list, find the row by id 1. Empty cells are written as NULL in the SQL and take no
    // parameter.
    const query insert = make_insert_query(albums_, cells, id_source::draw_new);
    EXPECT_EQ(insert.sql(), "INSERT INTO album\n\t(id, name, rating)\n\tVALUES (? , ? , NULL )\n");
    EXPECT_EQ(insert.positional_parameters(), (cell_list{1, "'; --"}));

    // SET takes the new values and WHERE the old ones, and the parameters follow in that order. An
    // old empty cell becomes IS NULL, because "= NULL" matches no row in SQL.
    const query update = make_update_query(albums_, {2, {}, 1.5}, cells, save_policy_t::if_unchanged);
    EXPECT_EQ(
        update.sql(),
        "UPDATE album\nSET id = ?, name = NULL, rating = ?\nWHERE id = ? AND name = ? AND rating IS NULL");
    EXPECT_EQ(update.positional_parameters(), (cell_list{2, 1.5, 1, "'; --"}));

    // Nothing differs, so there is no statement to run.
    EXPECT_EQ(make_update_query(albums_, cells, cells, save_policy_t::if_unchanged).sql(), "");
    EXPECT_EQ(make_select_by_key_query(albums_, cells).sql(), "SELECT * FROM album\nWHERE id = ?");
    EXPECT_EQ(make_delete_query(albums_, cells, save_policy_t::if_unchanged).sql(),
              "DELETE FROM album\nWHERE id = ? AND name = ? AND rating IS NULL");
}

TEST_F(Records, ADecimalThatChangesOnlyInItsFractionIsSaved) {
    open_transaction writing(database());
    record album = add_album("Summer", 1.2);
    // Both values have the whole part 1, so a comparison as integers would miss the change.
    album["rating"] = 1.7;
    album.save();
    writing.end();
    EXPECT_EQ(stored_albums(), rows{"1|Summer|1.7"});
}

TEST_F(Records, ByKeyTheLastWriterWinsColumnByColumn) {
    open_transaction writing(database());
    record album = add_album("Summer", 1);
    // Changes the row behind the record's back; its snapshot still holds Summer and 1.
    execute("UPDATE album SET name = 'Theirs', rating = 2");
    album["name"] = "Ours";
    album.save();
    EXPECT_EQ(load_record(albums_, 1).get("name").get_string(), "Ours");
    // Only the name had changed in the record, so the rating written by the other side is kept.
    EXPECT_EQ(load_record(albums_, 1).get("rating").get_int(), 2);

    album.remove(on_reference::refuse);
    // The save looks for the row by its id and finds that it is gone.
    EXPECT_THROW_TEXT(album.save(), std::runtime_error,
                      "There were no results for the query:\nSELECT * FROM album\nWHERE id = ?");
}

TEST_F(Records, IfUnchangedAWriteFailsOnlyOnTheColumnsThatItConcerns) {
    open_transaction writing(database(), undo_mode::none, save_policy_t::if_unchanged);
    record album = add_album("Summer", 1);
    execute("UPDATE album SET rating = 2");
    album["name"] = "Ours";
    // Succeeds although the rating has changed meanwhile, because only the old value of the column
    // being written is checked.
    album.save();

    // A removal concerns the whole row, so the rating, 1 in the snapshot and 2 in the table, stops
    // it.
    EXPECT_THROW_TEXT(album.remove(on_reference::refuse), record_changed_error,
                      "The record has changed or has already been removed from the database since it was "
                      "created, and could not be removed.");
    album["rating"] = 3;
    EXPECT_THROW_TEXT(album.save(), record_changed_error,
                      "The record has changed or been deleted from the database since it was created, and "
                      "could not be saved.");
    writing.end();
    EXPECT_EQ(stored_albums(), rows{"1|Ours|2"});
}

TEST_F(Records, OverwritingStoresAValueThatTheSnapshotAlreadyHolds) {
    open_transaction writing(database());
    record album = add_album("Summer");
    execute("UPDATE album SET name = 'Theirs'");
    // Assigning Summer would count as no change, since the snapshot holds the same text, and
    // Theirs would stay.
    album.overwrite("name", "Summer");
    album.save();
    writing.end();
    EXPECT_EQ(stored_albums(), rows{"1|Summer|NULL"});
}

TEST_F(Records, AFailedInsertLeavesTheRecordNewAndSpendsItsId) {
    // RAISE(IGNORE) drops the row without reporting an error, so the insert has to notice by
    // itself that nothing was written.
    execute(
        "CREATE TRIGGER picky BEFORE INSERT ON album WHEN new.name IS NULL BEGIN SELECT RAISE(IGNORE); END");
    open_transaction writing(database());
    record album(albums_);
    EXPECT_THROW_TEXT(album.save(), internal_database_error,
                      "The record was not inserted into the database, but no error was received from the "
                      "database.");
    // The id that was drawn is taken out of the record again, so the next save is still an insert.
    // It draws 2, as 1 is spent.
    EXPECT_TRUE(album.get("id").is_empty());

    album["name"] = "Summer";
    album.save();
    writing.end();
    EXPECT_EQ(stored_albums(), rows{"2|Summer|NULL"});
}

TEST_F(Records, ReferencesRefuseARemovalOrGoWithIt) {
    const table pages = database().create_table(describe_owned("page", albums_.description()));
    const table notes = database().create_table(describe_owned("note", pages.description()));
    open_transaction writing(database());
    record doomed = add_album("Doomed");
    add_album("Kept");
    // All tables draw from one counter. The albums are 1 and 2, so the pages get 3, 5 and 7 and
    // the notes 4, 6 and 8, each note pointing at the page before it.
    for (const int album : {1, 1, 2}) {
        record page(pages, {{}, album}, false);
        page.save();
        record(notes, {{}, page.get("id")}, false).save();
    }

    EXPECT_THROW_TEXT(doomed.remove(on_reference::refuse), record_has_foreign_references_error,
                      "The record could not be removed.  There were existing references to the record in the "
                      "database.");
    // The row function does not cascade by itself; it refuses while a page still points at album
    // 1, with an error other than the record's.
    EXPECT_THROW_TEXT(delete_row(albums_, {1, {}, {}}, save_policy_t::by_key, nullptr), std::runtime_error,
                      "Foreign key still exists for the entry being deleted.");
    // Takes pages 3 and 5 with it, and through them notes 4 and 6. Page 7 and note 8 belong to the
    // other album and stay.
    doomed.remove(on_reference::cascade);
    writing.end();
    EXPECT_EQ(sql("SELECT id, name FROM album; SELECT * FROM page; SELECT * FROM note"),
              (rows{"2|Kept", "7|2", "8|7"}));
}

TEST_F(Records, ACascadeRefusesACycleAndPassesOverARowThatIsGoneAlready) {
    table_description description = describe_owned("page", albums_.description());
    // Points at the id of its own table, which is what makes chains and cycles of pages possible.
    description.add_column({"previous", {description, description.column("id"), foreign_key_option::none}});
    const table pages = database().create_table(description);
    // Pages 2 and 3 both belong to album 1, and 3 also follows 2. Page 4 points at itself, and 5
    // and 6 point at each other.
    sql("INSERT INTO album (id) VALUES (1);"
        "INSERT INTO page VALUES (2, 1, NULL), (3, 1, 2), (4, NULL, 4), (5, NULL, 6), (6, NULL, 5)");
    open_transaction writing(database());
    for (const long id : {4, 5}) {
        EXPECT_THROW(load_record(pages, id).remove(on_reference::cascade),
                     record_has_foreign_references_error);
    }
    // Removing page 2 already takes page 3 along, so when the cascade comes to page 3 as a page of
    // the album, the row is gone; that must not count as a failure.
    load_record(albums_, 1).remove(on_reference::cascade);
    writing.end();
    EXPECT_EQ(sql("SELECT id FROM album UNION SELECT id FROM page"), (rows{"4", "5", "6"}));
}

TEST_F(Records, ACellThatWasReadOutlivesTheNextSave) {
    const open_transaction writing(database());
    record album(albums_, {{}, "Summer", {}}, false);
    // Held by reference on purpose: neither the save nor the new value may change or free the cell
    // it refers to.
    const entry_data& name = album.get("name");
    album.save();
    album["name"] = "Autumn";
    EXPECT_EQ(name, "Summer");
}

TEST_F(Records, ReportMisuse) {
    record album(albums_);
    const std::string no_transaction = "Can't save a record when not in a transaction";
    EXPECT_THROW_TEXT(album.save(), std::logic_error, no_transaction);
    EXPECT_THROW_TEXT(album.remove(on_reference::cascade), std::logic_error, no_transaction);
    EXPECT_THROW_TEXT(album["year"], std::logic_error, "The column requested is not valid for this record.");
    EXPECT_THROW(load_record(albums_, 1), std::runtime_error);

    // One cell for a table of three columns; each function has to refuse the list before it reads
    // past the end.
    const cell_list too_few{1};
    const cell_list whole{1, {}, {}};
    EXPECT_THROW(record(albums_, too_few, true), std::logic_error);
    EXPECT_THROW(insert(albums_, too_few, nullptr, id_source::keep), std::logic_error);
    EXPECT_THROW(update(albums_, too_few, whole, save_policy_t::by_key, nullptr), std::logic_error);
    EXPECT_THROW(delete_row(albums_, too_few, save_policy_t::by_key, nullptr), std::logic_error);
    // The cast makes a policy value that must be refused, not treated as one of the known
    // policies.
    EXPECT_THROW(update(albums_, whole, whole, static_cast<save_policy_t>(2), nullptr), std::logic_error);
    EXPECT_THROW(delete_row(albums_, whole, static_cast<save_policy_t>(2), nullptr), std::logic_error);
}

}  // namespace
