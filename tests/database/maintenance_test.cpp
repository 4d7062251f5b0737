/*
 * Checks the repair of the id counter and the copying of a whole database. The repair compares the
 * stored counter with the ids in the registered tables. The copy runs from the fixture's database
 * into a second file, reports progress to a callback that can stop it, and must leave the target
 * unchanged when it is stopped or fails.
 */
#include "database/auto_ids.h"
#include "database/copy_database.h"
#include "database/database_test.h"

namespace {

using namespace dbl;
using namespace fixtures;
using qrx::progress_result;

const std::string counter = "SELECT * FROM _dbl_auto_id_table;";

using CounterRepair = database_test;

TEST_F(CounterRepair, RaisesTheCounterAboveTheIdsOfAllTablesPastEmptyOnes) {
    database().create_table(describe_owned("page", albums_.description()));
    database().create_table(describe_owned("note", albums_.description()));
    sql("INSERT INTO note (id) VALUES (57); INSERT INTO page (id) VALUES (12)");
    // The highest id is 57, in the table registered last, while album is empty. A counter below 57
    // becomes 58, one of 57 or more stays, and the last case inserts no row at all, so a missing
    // counter is created as 58.
    const std::pair<std::string, std::string> cases[] = {{"VALUES (40)", "58"},
                                                         {"VALUES (56)", "58"},
                                                         {"VALUES (57)", "57"},
                                                         {"VALUES (90)", "90"},
                                                         {"SELECT 0 WHERE 0", "58"}};
    for (const auto& [stored, repaired] : cases) {
        sql("DELETE FROM _dbl_auto_id_table; INSERT INTO _dbl_auto_id_table " + stored);
        repair_auto_id_table(database());
        EXPECT_EQ(sql(counter), rows{repaired}) << stored;
    }
}

TEST_F(CounterRepair, WritesNothingWithoutIdsOrAfterAnError) {
    sql("DELETE FROM _dbl_auto_id_table");
    repair_auto_id_table(database());
    EXPECT_EQ(sql(counter), rows{});

    sql("INSERT INTO album (id) VALUES (57)");
    // Registered but never created in the file, so reading its ids fails. The repair does not
    // throw, and it must not store a counter based on album alone.
    database().register_table(table_description("missing"));
    repair_auto_id_table(database());
    EXPECT_EQ(sql(counter), rows{});
}

TEST_F(CounterRepair, NeverLowersACounterThatAnotherProcessHasJustRaised) {
    sql("INSERT INTO album (id) VALUES (57)");
    const sqlite_database other(path(), synchronous_mode::off);
    open_transaction drawing(other);
    query(other, "UPDATE _dbl_auto_id_table SET last_assigned_id = 90").execute();
    // The repair meets the lock of the other connection; this callback commits the 90 and asks for
    // another try. A repair that relied on a counter read before it got the lock would overwrite
    // 90 with 58.
    database().set_busy_callback([&](int) {
        drawing.end();
        return true;
    });
    repair_auto_id_table(database());
    EXPECT_EQ(sql(counter), rows{"90"});
}

class DatabaseCopy : public database_test {
protected:
    DatabaseCopy() {
        target_.create_table(describe_albums());
        // The counter of 40 lies well above the highest id, 12, so a copied counter can be told
        // from one worked out from the rows.
        sql("INSERT INTO album VALUES (7, 'Spring', 1.5), (9, 'Summer', NULL), (12, NULL, 3);"
            "UPDATE _dbl_auto_id_table SET last_assigned_id = 40");
    }

    void copy() {
        copy_database(database(), target_, [&](int done, int total) {
            EXPECT_EQ(total, 1000);
            reports_.push_back(done);
            return done < stop_at_ ? progress_result::proceed : progress_result::stop;
        });
    }

    rows target_rows() const { return run_sql(sandbox_.path("target.db"), counter + "SELECT * FROM album"); }

    sqlite_database target_{sandbox_.path("target.db"), synchronous_mode::off};
    std::vector<int> reports_;
    // Above the total of 1000, so by default no report stops the copy.
    int stop_at_ = 1001;
};

TEST_F(DatabaseCopy, KeepsIdsAndTheCounterAndNeedsAnEmptyTarget) {
    copy();
    EXPECT_EQ(target_rows(), (rows{"40", "7|Spring|1.5", "9|Summer|NULL", "12|NULL|3"}));
    // The final 1000 is not reported, so a caller cannot wait for done to reach total.
    EXPECT_THAT(reports_, testing::ElementsAre(0, 325, 550, 775));
    EXPECT_THROW_TEXT(copy(), std::runtime_error, "The target database is not empty");
}

TEST_F(DatabaseCopy, ThatIsStoppedLeavesTheTargetAsItWas) {
    // 0 stops at the first report and 775 at the last, when most of the work is done. The second
    // round also shows that the target can be used again after a stop.
    for (const int stop_at : {0, 775}) {
        stop_at_ = stop_at;
        EXPECT_THROW(copy(), cancel_error);
        EXPECT_EQ(target_rows(), rows{"0"});
    }
}

TEST_F(DatabaseCopy, NeedsTheSameTables) {
    const std::string text = "Can't copy a db if the schemas don't match";
    database().create_table(describe_owned("page", albums_.description()));
    EXPECT_THROW_TEXT(copy(), std::runtime_error, text);
    // The names now match but the owner column is missing, so columns are compared too.
    target_.create_table(table_description("page"));
    EXPECT_THROW_TEXT(copy(), std::runtime_error, text);
}

TEST_F(DatabaseCopy, FailsWholeOnATableThatCannotBeCountedOrCopied) {
    const table pages = database().create_table(describe_owned("page", albums_.description()));
    // Registering makes the schemas match without creating the table in the target file, which
    // gets the copy past that comparison and lets it fail later.
    target_.register_table(pages.description());
    EXPECT_THROW_TEXT(copy(), internal_database_error, testing::EndsWith("no such table: page"));

    sql("INSERT INTO page VALUES (20, NULL)");
    // The row with the NULL owner cannot go into this table. The albums must then be absent from
    // the target as well.
    query(target_, "CREATE TABLE page (id, owner NOT NULL)").execute();
    EXPECT_THROW_TEXT(copy(), internal_database_error, testing::HasSubstr("NOT NULL"));
    EXPECT_EQ(target_rows(), rows{"0"});
}

TEST_F(DatabaseCopy, ARunningCountCanBeStopped) {
    database().set_progress_interval(1);
    testing::MockFunction<progress_result(int, int)> progress;
    // The two numbers given to row_count must reach the callback unchanged.
    EXPECT_CALL(progress, Call(3, 10)).WillRepeatedly(testing::Return(progress_result::stop));
    EXPECT_THROW(row_count(database(), "album", progress.AsStdFunction(), 3, 10), cancel_error);
}

}  // namespace
