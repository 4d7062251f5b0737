/*
 * Checks how SQLite's result codes, locks, progress callbacks and closing show through the layer's
 * own errors and objects. LockedDatabase holds a transaction on a second connection to the same
 * file, so writes through database() are refused until lock_ ends. The Cancelling tests hand a
 * callback to a single run or to a scope on the connection, and rely on statements long enough, or
 * an interval short enough, for it to be asked. The Closing tests carry transactions, iterators
 * and undo objects past close() and check what each can still do.
 */
#include <sqlite3.h>

#include "database/cancel_callback_scope.h"
#include "database/database_test.h"
#include "database/sqlite/cells.h"
#include "database/sqlite/check_result.h"
#include "database/sqlite/statement.h"

namespace {

using namespace dbl;
using namespace fixtures;
using qrx::progress_result;
using testing::ElementsAre;
using Engine = database_test;

// Takes enough steps for a progress callback to be asked without a shorter interval being set, and
// yields 1000 if it runs through.
const std::string long_count =
    "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 1000) SELECT max(i) FROM n";

TEST_F(Engine, TakesItsSettings) {
    EXPECT_EQ(select("PRAGMA synchronous").first_id(), 0);
    const sqlite_database normal(path(), synchronous_mode::normal);
    EXPECT_EQ(select_value(normal, "PRAGMA synchronous", column_type::of<long>()).first_id(), 1);

    database().set_temp_store(temp_store::file);
    // SQLite knows the temp_store values 0 to 2, so 3 must leave the earlier setting, 1 for file,
    // in place.
    database().set_temp_store(static_cast<temp_store>(3));
    EXPECT_EQ(select("PRAGMA temp_store").first_id(), 1);
}

TEST_F(Engine, ReportsAPathThatCannotBeOpened) {
    // The second path has a NUL inside. Cut off there, it would name the existing test database
    // and open without complaint.
    for (const std::string& bad : {sandbox_.path("missing/test.db"), path() + '\0' + "more"}) {
        EXPECT_THROW_TEXT(sqlite_database{bad}, internal_database_error,
                          "The following sqlite error was encountered: unable to open database file");
    }
}

TEST_F(Engine, ResultCodesBecomeTheLayersErrors) {
    using sqlite_util::check_result;
    EXPECT_THROW(check_result(SQLITE_ABORT, nullptr), cancel_error);
    EXPECT_THROW(check_result(SQLITE_ERROR, nullptr), std::bad_alloc);
    EXPECT_THROW_TEXT(check_result(SQLITE_CORRUPT, nullptr), database_corrupt_error,
                      "The database file is corrupt.");
    EXPECT_THROW_TEXT(check_result(SQLITE_IOERR, nullptr), internal_database_error,
                      "An internal error was encountered in the sqlite database.  No sqlite error message is "
                      "available.");
    EXPECT_THROW_TEXT(execute("DELETE FROM nowhere"), internal_database_error,
                      "An error was encountered in the sqlite database: no such table: nowhere");
    // The second row repeats id 1. The error must carry the plain SQLITE_CONSTRAINT, not an
    // extended code.
    EXPECT_THAT([&] { execute("INSERT INTO album (id) VALUES (1), (1)"); },
                testing::Throws<internal_database_error>(
                    testing::Property(&internal_database_error::engine_code, SQLITE_CONSTRAINT)));
}

TEST(Statement, ReportsAValueThatCannotBeBoundAndIsUselessOnceFinalized) {
    sqlite3* engine = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &engine), SQLITE_OK);
    // Declared before the statement and so destroyed after it, because sqlite3_close refuses to
    // close while a prepared statement is left.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(engine, sqlite3_close);
    sqlite_util::statement statement(engine, "SELECT ?");

    sqlite3_limit(engine, SQLITE_LIMIT_LENGTH, 100);
    EXPECT_THROW(sqlite_util::bind_value(statement.handle(), blob(101), 1), internal_database_error);

    EXPECT_EQ(statement.finalize(), SQLITE_OK);
    EXPECT_THROW_TEXT(statement.handle(), std::runtime_error,
                      "The sqlite statement being accessed is invalid");
}

class LockedDatabase : public database_test {
protected:
    // Even with no rows to delete, the statement needs the write lock, so it fails as long as
    // lock_ is open.
    void expect_write_to_give_up() {
        EXPECT_THROW_TEXT(execute("DELETE FROM album"), database_busy_error,
                          "The sqlite database is busy or locked.  This operation may be successful if it is "
                          "attempted again.");
    }

    // The order matters: lock_ begins its transaction on other_, and is destroyed before it.
    sqlite_database other_{path(), synchronous_mode::off};
    open_transaction lock_{other_};
};

TEST_F(LockedDatabase, IsTriedAgainWhileTheCallbackSaysSo) {
    expect_write_to_give_up();

    std::vector<int> calls;
    database().set_busy_callback([&](int tries) {
        calls.push_back(tries);
        // Tries are counted from 0. The call with 2 ends the lock and still asks for another try,
        // which succeeds, so the calls are 0, 1, 2.
        if (tries == 2) {
            lock_.end();
        }
        return true;
    });
    execute("INSERT INTO album (id) VALUES (1)");
    EXPECT_THAT(calls, ElementsAre(0, 1, 2));
    EXPECT_EQ(stored_albums().size(), 1U);
}

TEST_F(LockedDatabase, IsNotTriedForever) {
    int last = 0;
    // The callback would agree up to 19999, so stopping at 10000 shows a limit that its answer
    // cannot lift.
    database().set_busy_callback([&](int tries) { return (last = tries) < 20000; });
    expect_write_to_give_up();
    EXPECT_EQ(last, 10000);
}

TEST_F(LockedDatabase, ACallbackCannotRunSqlAndGivesUpByThrowing) {
    int calls = 0;
    database().set_busy_callback([&](int) -> bool {
        ++calls;
        EXPECT_THROW_TEXT(select("SELECT 1").execute(), database_busy_error,
                          "The database has been blocked from executing additional sql statements while it "
                          "resolves a busy handler from another statement.");
        // The exception must not reach the caller: the write reports an ordinary busy error, and
        // the callback is not asked again.
        throw std::domain_error("tired of waiting");
    });
    expect_write_to_give_up();
    EXPECT_EQ(calls, 1);
    // The block on further statements has to be lifted even though the callback threw.
    EXPECT_EQ(select("SELECT 1").first_id(), 1);

    database().clear_busy_callback();
    EXPECT_THROW_TEXT(database().busy_callback(), std::logic_error,
                      "There is no busy callback method set on this database connection.");
}

using Cancelling = database_test;

TEST_F(Cancelling, AnyAnswerButProceedStopsThatRunAlone) {
    // Besides a plain stop, these are a value cast from 2, a callback that throws and an empty
    // one.
    const cancel_function stoppers[] = {
        [] { return progress_result::stop; },
        [] { return static_cast<progress_result>(2); },
        []() -> progress_result { throw std::domain_error("failed"); },
        {},
    };
    for (const cancel_function& stopper : stoppers) {
        EXPECT_THROW(select(long_count).execute(std::make_shared<cancel_function>(stopper)), cancel_error);
        // Run again without a callback, the query completes, so the stopper left nothing behind on
        // the connection.
        EXPECT_EQ(select(long_count).first_id(), 1000);
    }
}

TEST_F(Cancelling, TheInnermostScopeDecides) {
    const cancel_callback_scope outer(database(), [] { return progress_result::stop; });
    {
        const cancel_callback_scope inner(database(), [] { return progress_result::proceed; });
        EXPECT_EQ(select(long_count).first_id(), 1000);
    }
    EXPECT_THROW(select(long_count).execute(), cancel_error);
}

TEST_F(Cancelling, AResultThatEndsTakesItsOwnCallbackAlong) {
    // The first row comes at once; the long count is only worked out on the step to the second.
    const query slow_second_row = select("SELECT 0 UNION ALL SELECT (" + long_count + ")");
    progress_result answer = progress_result::proceed;
    query_iterator row =
        slow_second_row.run(std::make_shared<cancel_function>([] { return progress_result::proceed; }));
    // The new run starts before the assignment drops the old result. Ending the old one must
    // remove its callback and not the newer one, or ++row would no longer be cancelled.
    row = slow_second_row.run(std::make_shared<cancel_function>([&] { return answer; }));
    answer = progress_result::stop;
    EXPECT_THROW(++row, cancel_error);
}

TEST_F(Cancelling, SparesTheBeginTheEndAndTheRollback) {
    // At an interval of 1 even SELECT 1 is cancelled, so a begin, end or rollback that asked the
    // callback would fail too.
    database().set_progress_interval(1);
    const cancel_callback_scope stopping(database(), [] { return progress_result::stop; });
    EXPECT_THROW(select("SELECT 1").execute(), cancel_error);
    EXPECT_NO_THROW(open_transaction(database()).end());
    EXPECT_NO_THROW(open_transaction(database()).rollback());
}

using Closing = database_test;

TEST_F(Closing, IsSeenByEveryHandle) {
    // The third handle is empty and must report the same error as the closed ones.
    const database_connection handles[] = {database(), database().lock().shared_from_this(), {}};
    close();
    for (const database_connection& handle : handles) {
        EXPECT_THROW_TEXT(query(handle, "SELECT 1").execute(), database_connection_error,
                          "The connection to the database has already been closed.");
    }
    EXPECT_THROW(record(albums_).save(), database_connection_error);
}

TEST_F(Closing, RollsBackAndUnlocksWhateverOutlivesIt) {
    open_transaction first(database(), undo_mode::logged);
    add_album("Spring");
    add_album("Summer");
    const qrx::undo_object undo = first.end_with_undo();

    open_transaction second(database(), undo_mode::logged);
    add_album("Autumn");
    const cancel_function proceed = [] { return progress_result::proceed; };
    const cancel_callback_scope scope(database(), proceed);
    query_iterator row = select_from(albums_).run(std::make_shared<cancel_function>(proceed));
    close();

    // The row already fetched stays readable; only the step to the next one needs the connection.
    EXPECT_EQ((*row)[1].get_string(), "Spring");
    EXPECT_THROW(++row, database_connection_error);
    EXPECT_THROW(undo->undo(), database_connection_error);
    EXPECT_FALSE(second.is_open());
    EXPECT_THROW(second.end(), database_connection_error);
    // BEGIN EXCLUSIVE succeeds only if no lock is left on the file, and the missing Autumn shows
    // that the second transaction was rolled back.
    EXPECT_EQ(sql("BEGIN EXCLUSIVE; SELECT name FROM album; END"), (rows{"Spring", "Summer"}));
}

TEST_F(Closing, LetsGoOfTheFileWithTheLastResult) {
    // SQLite removes the write-ahead log when it closes the file, and not before.
    select<std::string>("PRAGMA journal_mode = WAL").execute();
    execute("INSERT INTO album (id) VALUES (1)");
    query_iterator row = select_from(albums_).run();
    EXPECT_NO_THROW(read_file(path() + "-wal"));

    close();
    row = {};
    EXPECT_ANY_THROW(read_file(path() + "-wal"));
}

}  // namespace
