/*
 * Checks how queries bind values, read results and run again. Cells are bound by position or by
 * name, turned into SQLite values, and turned back using the storage class found and the type
 * declared for the column. Other tests cover copies of a query, nested runs of the same query, the
 * errors for misuse, and the cache of prepared statements that the connection keeps.
 */
#include <limits>

#include "database/database_test.h"

namespace {

using namespace dbl;
using namespace fixtures;
using boost::posix_time::ptime;
using testing::ElementsAre;
using Queries = database_test;

const ptime morning(boost::gregorian::date(2009, 2, 3), {4, 5, 6});

TEST_F(Queries, BindEachTypeInItsStoredForm) {
    const std::pair<entry_data, std::string> cases[] = {
        {{}, "NULL"},
        {true, "1"},
        {-7, "-7"},
        {7L, "7"},
        {5'000'000'000LL, "5000000000"},
        {1.5, "1.5"},
        {std::numeric_limits<double>::quiet_NaN(), "NULL"},
        {"", "''"},
        {fixed_string{8, "it's"}, "'it''s'"},
        {morning, "'20090203T040506'"},
        {morning + boost::posix_time::time_duration(0, 0, 0, 70), "'20090203T040506.000070'"},
        {ptime(), "'not-a-date-time'"},
        {blob{0, 255}, "X'00FF'"},
        {blob{}, "X''"},
    };
    // The SQL function quote returns its argument as an SQL literal, which shows the stored type
    // as well as the value: text in quotes, a blob as X'...'.
    query quote = select<std::string>("SELECT quote(:value)");
    for (const auto& [cell, stored] : cases) {
        EXPECT_EQ(quote.bind(":value", cell).single_row()[0].get_string(), stored);
    }
    // These types can be held in a cell but have no stored form, so they are refused when the
    // query runs and not silently converted.
    for (const entry_data& cell : cell_list{1U, short{1}, 1ULL, auto_id{1}, std::wstring(), guid{}}) {
        EXPECT_THROW_TEXT(quote.bind(":value", cell).execute(), std::logic_error,
                          "An unrecognized data type was encountered in the sqlite binding code.");
    }
}

TEST_F(Queries, ReadByStorageClassAndThenByDeclaredType) {
    const struct {
        std::string literal;
        column_type declared;
        entry_data expected;
    } cases[] = {
        {"7", column_type::of<long long>(), 7LL},
        {"7", column_type::of<double>(), 7.0},
        {"4294967296", column_type::of<bool>(), true},
        {"7", column_type::of<auto_id>(), 7L},
        {"7", column_type::of<std::string>(), 7L},
        {"1.5", column_type::of<long>(), 1.5},
        {"'ab'", column_type::of<std::wstring>(), blob{'a', 'b'}},
        {"'ab'", column_type::of<fixed_string>(8), fixed_string{8, "ab"}},
        {"'a' || char(0) || 'b'", column_type::of<long>(), std::string("a\0b", 3)},
        {"'20090203T040506'", column_type::of<ptime>(), morning},
        {"x''", column_type::of<std::string>(), blob{}},
        {"NULL", column_type::of<long>(), {}},
    };
    for (const auto& [literal, declared, expected] : cases) {
        const entry_data cell = select_value(database(), "SELECT " + literal, declared).single_row()[0];
        // The types are compared too, because cells of different number types are equal when their
        // values are: 7LL would pass for 7L.
        EXPECT_TRUE(cell.type() == expected.type() && cell == expected) << literal;
    }
}

TEST_F(Queries, NeverCutAnIntegerTo32Bits) {
    // This is 2^32 + 1, which would turn into the plausible id 1 if it were cut to 32 bits.
    const query large = select("SELECT 4294967297");
    std::vector<int> ids;
    EXPECT_THROW(large.single_row()[0].get_long(), bad_entry_data_cast);
    EXPECT_THROW(large.ids(), bad_entry_data_cast);
    EXPECT_THROW(large.read_ids(ids), bad_entry_data_cast);
    // Only where long has 64 bits can it hold a value that is too large to bind.
    if (const long most = std::numeric_limits<long>::max(); sizeof most > 4) {
        EXPECT_THROW(select("SELECT :value").bind(":value", most).execute(), bad_entry_data_cast);
    }
}

TEST_F(Queries, IgnoreSurplusValuesAndKeepNoneForTheNextRun) {
    const query unbound = select("SELECT ifnull(?, 1) + ifnull(:named, 2)");
    query bound = unbound;
    // The 0 in second place also falls on :named, which is the second parameter; the names bound
    // below take precedence, and the last value for a name wins. The third value, the unknown name
    // and the name without its colon are ignored. That leaves 10 + 20 = 30.
    bound.set_parameters({10, 0, 999});
    bound.bind(":named", 0).bind(":named", 20).bind(":unknown", 999).bind("named", 999);

    EXPECT_EQ(bound.first_id(), 30);
    // Runs the same SQL after the bound copy. Both parameters must be NULL again, giving 1 + 2 =
    // 3, so neither the copy nor the earlier run may leave values behind.
    EXPECT_EQ(unbound.first_id(), 3);
}

TEST_F(Queries, RunOncePerIdAndAppendIds) {
    query insert(database(), "INSERT INTO album (id, name) VALUES (?, :name)");
    // Each id becomes the only positional value of one run. The name bound here does not take
    // part, which is why the names are stored as NULL.
    insert.bind(":name", "unused").execute_for_each_id({3, 1, 2});
    EXPECT_EQ(stored_albums(), (rows{"1|NULL|NULL", "2|NULL|NULL", "3|NULL|NULL"}));

    // The 9 must survive, since read_ids adds to the vector and does not clear it.
    std::vector<int> ids{9};
    query(database(), "SELECT id FROM album WHERE id > :least").bind(":least", 1).read_ids(ids);
    EXPECT_THAT(ids, ElementsAre(9, 2, 3));
}

TEST_F(Queries, MayRunInsideALoopOverThemselves) {
    const query numbers = select("VALUES (1), (2)");
    std::vector<long> pairs;
    for (const query_row& outer : numbers) {
        // Starts the same query again while the outer loop is halfway through it. If both shared
        // one running statement, the inner loop would use up the rows of the outer one.
        for (const long inner : numbers.ids()) {
            pairs.push_back(outer[0].get_long() * 10 + inner);
        }
    }
    EXPECT_THAT(pairs, ElementsAre(11, 12, 21, 22));
}

TEST_F(Queries, ReportMisuse) {
    query twins = select("SELECT 1 AS twin, 2 AS twin");
    EXPECT_THROW_TEXT(twins.execute(), std::logic_error,
                      "Could not read the result from the sqlite database, because there was an unexpected "
                      "number of result entries for this row.");

    // One column was declared but the statement returns two; the count has to match, even for a
    // column nobody reads.
    twins.add_ignored_result_column(column_type::of<long>());
    query_iterator row = twins.run();
    // Of two columns with the same name the later one is found. Names are case-sensitive, as the
    // Twin check shows.
    EXPECT_EQ((*row)["twin"].get_long(), 2);
    EXPECT_THROW((*row)[2], std::out_of_range);
    EXPECT_THROW_TEXT((*row)["Twin"], std::logic_error,
                      "The column Twin is not a valid result of this query.");
    EXPECT_TRUE(twins.end() == ++row);
    EXPECT_THROW_TEXT(++row, std::logic_error,
                      "An attempt to advance a query that had no more results was made.");

    EXPECT_THROW_TEXT(select("SELECT id FROM album").single_row(), std::runtime_error,
                      "There were no results for the query:\nSELECT id FROM album");
    // Text that holds no statement is an error and not a run without effect.
    EXPECT_THROW(execute(""), std::logic_error);
    EXPECT_THROW(execute("-- only a comment"), std::logic_error);
}

TEST_F(Queries, TheStatementCacheForgetsTheOldestOfTwentyHoweverOftenItWasUsed) {
    const auto find = [&](int number, bool large_cache = false) {
        return database().lock().find_statement("SELECT " + std::to_string(number), large_cache);
    };
    const auto first = find(0);
    const auto first_in_large = find(0, true);
    for (int number = 1; number <= 20; ++number) {
        // Using statement 0 in each round does not save it. Statements 0 to 19 fill the twenty
        // places, and number 20 pushes out 0, the first to come in. This check runs before number
        // 20 is added, so it still holds in the last round.
        ASSERT_EQ(find(0), first);
        find(number);
        find(number, true);
    }
    EXPECT_NE(find(0), first);
    // The large cache has received the same 21 statements and still holds the first.
    EXPECT_EQ(find(0, true), first_in_large);
}

}  // namespace
