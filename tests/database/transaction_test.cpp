/*
 * Checks what transactions leave behind when they are ended, abandoned, refused, lost or undone.
 * An open_transaction begins when it is constructed and rolls back when destroyed unless it has
 * ended, while transaction(database()) gives access to whichever one is open. LostTransaction has
 * SQLite give up a transaction by itself and expects the layer to insist on a rollback before
 * anything else. The Undo tests take an undo object from end_with_undo() on a logged transaction
 * and replay it against rows that may have changed since.
 */
#include "database/cancel_callback_scope.h"
#include "database/database_test.h"
#include "database/transaction_undoer.h"

namespace {

using namespace dbl;
using namespace fixtures;
using Transactions = database_test;

const std::string nested = "There is already a transaction opened.  Transactions cannot be nested.";

TEST_F(Transactions, IdsOfAnAbandonedOneAreHandedOutAgain) {
    {
        // Goes out of scope without end(), so its insert is rolled back and id 1 is free for
        // Spring.
        const open_transaction abandoned(database());
        add_album("Lost");
    }
    open_transaction writing(database());
    add_album("Spring");
    add_album("Summer");
    writing.end();
    EXPECT_EQ(stored_albums(), (rows{"1|Spring|NULL", "2|Summer|NULL"}));
    EXPECT_EQ(sql("SELECT * FROM _dbl_auto_id_table"), rows{"2"});

    // Changes the stored number between two transactions. The next one must read it afresh and
    // assign 40 + 1 = 41.
    sql("UPDATE _dbl_auto_id_table SET last_assigned_id = 40");
    const open_transaction later(database());
    EXPECT_EQ(add_album("Autumn").get("id").get_long(), 41);
}

TEST_F(Transactions, AnObjectRollsBackOnlyWhatItBegan) {
    std::optional<open_transaction> ended(database());
    // Ends the transaction that `ended` began, through another object. When `ended` is destroyed
    // later, it must not roll back the one that `writing` has opened since.
    transaction(database()).end();

    open_transaction writing(database());
    add_album("Summer");
    ended.reset();
    EXPECT_THROW_TEXT(open_transaction{database()}, std::logic_error, nested);
    EXPECT_TRUE(transaction(database()).is_open());
    writing.end();
    EXPECT_EQ(stored_albums(), rows{"1|Summer|NULL"});
}

TEST_F(Transactions, ARefusedBeginLeavesTheConnectionIdle) {
    EXPECT_THROW(open_transaction(database(), undo_mode::none, static_cast<save_policy_t>(2)),
                 std::logic_error);

    const sqlite_database other(path());
    const open_transaction lock(other);
    EXPECT_THROW(open_transaction(database(), undo_mode::logged), database_busy_error);
    EXPECT_FALSE(database().lock().is_undoable());
    EXPECT_THROW_TEXT(database().save_policy(), std::logic_error,
                      "Attempted to get the save policy for the current transaction, but there is no "
                      "transaction open.");
    // A deferred begin takes no lock, so it succeeds although the other connection still holds its
    // own. It would fail as nested if either refused begin had left a transaction open.
    EXPECT_NO_THROW(
        transaction(database()).begin(save_policy_t::by_key, undo_mode::none, lock_mode::deferred));
}

TEST_F(Transactions, AnEndThatAReaderHoldsUpCanBeTriedAgain) {
    const sqlite_database other(path());
    query_iterator reading =
        select_value(other, "SELECT 1 FROM sqlite_master", column_type::of<long>()).run();
    open_transaction writing(database());
    add_album("Summer");
    // The open result keeps a shared lock on the file, which blocks the commit. The transaction
    // must stay open with its rows, so that the second end() can commit them.
    EXPECT_THROW(writing.end(), database_busy_error);

    reading = {};
    writing.end();
    EXPECT_EQ(stored_albums(), rows{"1|Summer|NULL"});
}

/// A transaction that SQLite gives up by itself.
class LostTransaction : public database_test {
protected:
    // Members are constructed before SetUp() runs, so Before is already part of lost_ and has to
    // vanish with it.
    void SetUp() override { add_album("Before"); }

    void expect_nothing_but_the_rollback_to_succeed() {
        // SQLite has left the transaction by now, so a write let through here would be committed
        // at once, on its own.
        EXPECT_THROW(add_album("After"), internal_database_error);
        EXPECT_THROW(query(database(), "INSERT INTO album (id) VALUES (?)").execute_for_each_id({9}),
                     internal_database_error);
        EXPECT_THROW(lost_.end(), internal_database_error);
        lost_.rollback();

        open_transaction next(database());
        add_album("Next");
        next.end();
        EXPECT_EQ(stored_albums(), rows{"1|Next|NULL"});
    }

    open_transaction lost_{database(), undo_mode::logged};
};

TEST_F(LostTransaction, AfterAFullDisk) {
    // At SQLite's default page size of 4096 bytes, 20 pages hold 81,920 bytes, too few for a name
    // of 200,000 characters.
    select("PRAGMA max_page_count = 20").execute();
    EXPECT_THROW_TEXT(add_album(std::string(200'000, 'x')), internal_database_error,
                      testing::EndsWith("database or disk is full"));
    expect_nothing_but_the_rollback_to_succeed();
}

TEST_F(LostTransaction, AfterAnInterruptedWrite) {
    database().set_progress_interval(1);
    {
        // The scope ends before the checks that follow, which would otherwise be cancelled
        // themselves.
        const cancel_callback_scope stopping(database(), [] { return qrx::progress_result::stop; });
        EXPECT_THROW(add_album("Interrupted"), cancel_error);
    }
    expect_nothing_but_the_rollback_to_succeed();
}

class Undo : public database_test {
protected:
    long undo_tables() {
        return *select("SELECT count(*) FROM sqlite_temp_master WHERE sql NOT NULL").first_id();
    }

    qrx::undo_object add_two_albums() {
        open_transaction writing(database(), undo_mode::logged);
        add_album("Spring");
        add_album("Summer");
        return writing.end_with_undo();
    }
};

TEST_F(Undo, AndRedoReplayAllTablesInOrderAnyNumberOfTimes) {
    const table pages = database().create_table(describe_owned("page", albums_.description()));
    const std::string everything = "SELECT * FROM album; SELECT * FROM page";
    sql("INSERT INTO album VALUES (50, 'Old', 1.2), (51, 'Doomed', NULL); INSERT INTO page VALUES (52, 51)");
    const rows before = sql(everything);
    // Differs from the stored row in name and rating. Only the changed name may be written, so the
    // rating stays 1.2, and undoing must bring back Old rather than Stale.
    record stale(albums_, {50, "Stale", 9}, true);

    open_transaction writing(database(), undo_mode::logged);
    record added = add_album("New");
    record(pages, {{}, added.get("id")}, false).save();
    added["rating"] = 4.5;
    added.save();
    stale["name"] = "Renamed";
    stale.save();
    // The cascade also removes page 52, which refers to this album, so both tables have a deletion
    // to replay.
    load_record(albums_, 51).remove(on_reference::cascade);
    add_album("Passing").remove(on_reference::refuse);
    const qrx::undo_object undo = writing.end_with_undo();

    for (int round = 0; round < 2; ++round) {
        undo->undo();
        EXPECT_EQ(sql(everything), before);
        undo->redo();
        // Ids are shared between the tables: New got 1 and its page 2. The rows inserted by plain
        // SQL did not move the counter.
        EXPECT_EQ(sql(everything), (rows{"1|New|4.5", "50|Renamed|1.2", "2|1"}));
    }
}

TEST_F(Undo, ThatMeetsAChangedRowChangesNothing) {
    const qrx::undo_object undo = add_two_albums();
    // Row 1 no longer matches what was logged. Summer is unchanged and could be removed, but the
    // undo must be all or nothing.
    sql("UPDATE album SET rating = 5 WHERE id = 1");
    EXPECT_THROW(undo->undo(), record_changed_error);
    EXPECT_FALSE(database().lock().in_transaction());
    EXPECT_EQ(stored_albums(), (rows{"1|Spring|5", "2|Summer|NULL"}));
}

TEST_F(Undo, RefusedForNestingLeavesTheOpenTransactionAlone) {
    const qrx::undo_object undo = add_two_albums();
    open_transaction writing(database());
    add_album("Autumn");
    EXPECT_THROW_TEXT(undo->undo(), std::logic_error, nested);
    EXPECT_THROW_TEXT(undo->redo(), std::logic_error, nested);
    writing.end();
    EXPECT_EQ(stored_albums().size(), 3U);
}

TEST_F(Undo, PassesOverUnloggedWritesAndAnUndoTableWithoutRows) {
    open_transaction writing(database(), undo_mode::logged);
    // Sets up logging for album although nothing is logged, since the save below opts out. The
    // undo then has no rows to replay and leaves the album in place.
    database().lock().undoer()->undo_table("album");
    record(albums_).save(undo_mode::none);
    writing.end_with_undo()->undo();
    EXPECT_EQ(stored_albums(), rows{"1|NULL|NULL"});
}

TEST_F(Undo, TablesLiveOnlyAsLongAsAnUndoObject) {
    {
        const qrx::undo_object first = add_two_albums();
        const qrx::undo_object second = add_two_albums();
        // Each transaction changed only album, which makes one table for each undo object.
        EXPECT_EQ(undo_tables(), 2);
    }
    open_transaction writing(database(), undo_mode::logged);
    add_album("Autumn");
    writing.end();
    EXPECT_EQ(undo_tables(), 0);
}

TEST_F(Undo, AskedOfAnUnloggedTransactionFailsAfterTheCommit) {
    open_transaction writing(database());
    add_album("Summer");
    EXPECT_THROW_TEXT(writing.end_with_undo(), std::logic_error,
                      "Cannot create an undo_object with a null implementer.");
    // The commit comes before the failure, so the album is stored even though the caller gets an
    // exception.
    EXPECT_EQ(stored_albums().size(), 1U);
}

}  // namespace
