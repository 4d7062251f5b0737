/*
 * Checks table descriptions on their own, then the tables made from them: their SQL, their indexes
 * and the references that the connection keeps between tables. describe_pages() is the common
 * example, a page table with a foreign key to album, so foreign_references("album") tells whether
 * page is still registered. The later tests let a temporary_table_scope end after a rollback,
 * under a cancelling callback or during a read. They look at SQLite's schema or at the
 * registrations, since the two can come apart.
 */
#include "database/cancel_callback_scope.h"
#include "database/database_test.h"
#include "database/temporary_table_scope.h"

namespace {

using namespace dbl;
using namespace fixtures;
using Tables = database_test;

/// Two key columns, one of them foreign; a default; an index of each kind.
table_description describe_pages() {
    const table_description albums = describe_albums();
    table_description pages("page", id_column::none);
    pages.add_column({"album", {albums, albums.column("id"), foreign_key_option::unique}, key_role::primary});
    pages.add_column({"number", column_type::of<long>(), entry_data(1), key_role::primary});
    pages.add_column(
        {"code", column_type::of<fixed_string>(4), constraint_t::none, key_role::none, indexing::own_index});
    pages.add_index("by_code", {"number"});
    // Reuses the name by_code. Only this second definition reaches the database, and the index
    // without columns below leads to none at all.
    pages.add_index("by_code", {"code", "number"});
    pages.add_index("nothing", {});
    return pages;
}

TEST(TableDescription, ACopyChangesAlone) {
    const table_description albums = describe_albums();
    table_description copy = albums;
    copy.add_column({"year", column_type::of<long>(), entry_data(2009)});
    copy.add_index("by_year", {"year"});

    // The album table has id, name and rating at 0 to 2, so the added column gets index 3.
    EXPECT_EQ(copy.column_index("year"), 3U);
    EXPECT_EQ(copy.column("year").default_value().get_int(), 2009);
    EXPECT_EQ(albums.column_index("year"), table_description::no_such_column);
    EXPECT_TRUE(albums.indexes().empty());
}

TEST(TableDescription, RefusesWhatItDoesNotHave) {
    table_description albums = describe_albums();
    EXPECT_THROW_TEXT(albums.column("year"), std::logic_error,
                      "The column requested does not exist in this table description.");
    EXPECT_THROW_TEXT(albums.add_column({"id", column_type::of<long>()}), std::logic_error,
                      "There was an error while trying to generate the column index map.  An unexpected "
                      "column was encountered.");
    // One known column is not enough: the index is refused as a whole, and indexes() is still
    // empty at the end.
    EXPECT_THROW_TEXT(albums.add_index("index", {"name", "year"}), std::logic_error,
                      "Cannot add year to a clustered index because no such column exists on table album");
    EXPECT_THROW(albums.column("name").default_value(), std::logic_error);
    EXPECT_THROW(albums.column("name").foreign_key(), std::logic_error);
    EXPECT_TRUE(albums.indexes().empty());
}

TEST_F(Tables, AreCreatedWithTheirKeysAndIndexes) {
    database().create_table(describe_pages());
    // SQLite stores no SQL for the indexes it makes itself for UNIQUE and PRIMARY KEY, so the
    // filter leaves the table and the two requested indexes. The default of number does not appear
    // in the SQL; the column is only NOT NULL.
    EXPECT_EQ(
        sql("SELECT sql FROM sqlite_master WHERE tbl_name = 'page' AND sql NOT NULL"),
        (rows{"CREATE TABLE page (\n\talbum INTEGER UNIQUE,\n\tnumber INTEGER NOT NULL,\n\tcode CHAR(4)"
              "\n\t,\tPRIMARY KEY (album, number),\n\tFOREIGN KEY (album) REFERENCES album(id)\n)",
              "CREATE INDEX index_page_code ON page(code)", "CREATE INDEX by_code ON page(code, number)"}));
}

TEST_F(Tables, ATemporaryOneHasIndexesButNoForeignKeysAndGoesWithItsScope) {
    const query objects = select("SELECT count(*) FROM sqlite_temp_master WHERE sql NOT NULL");
    {
        const temporary_table_scope pages(database(), describe_pages());
        // Three objects: the table, the index on code alone and by_code.
        EXPECT_EQ(objects.first_id(), 3);
        EXPECT_FALSE(select("SELECT 1 FROM pragma_foreign_key_list('page')").has_rows());
    }
    EXPECT_EQ(objects.first_id(), 0);
    EXPECT_THROW_TEXT(database().get_table("page"), std::logic_error,
                      "There is not a table with the requested name in the database.");
}

TEST_F(Tables, TheBaseBackEndHasTypeNamesOfItsOwn) {
    const auto name_of = [&](const column_description& column) {
        // The qualified name calls the base class's own version, even where the connection's class
        // overrides it.
        return database().lock().database_implementer::sql_type(column);
    };
    const std::pair<column_type, std::string> cases[] = {
        {column_type::of<long long>(), "BIGINT"},
        {column_type::of<bool>(), "INT"},
        {column_type::of<auto_id>(), "INT AUTO_INCREMENT"},
        {column_type::of<std::string>(32), "VARCHAR(32)"},
        {column_type::of<blob>(8), "VARBINARY(8)"},
        {column_type::of<boost::posix_time::ptime>(), "TIMESTAMP"},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(name_of({"column", type}), name);
    }
    // A foreign key column is a plain INT, without the AUTO_INCREMENT that an id column gets.
    EXPECT_EQ(name_of(describe_pages().column("album")), "INT");
    EXPECT_THROW_TEXT(name_of({"column", column_type::of<double>()}), std::logic_error,
                      "An unrecognized type was encountered while building the create table statement.");
}

TEST_F(Tables, ADroppedOneNoLongerHindersRemovals) {
    database().create_table(describe_pages());
    database().drop_table("page");
    EXPECT_FALSE(database().table_exists("page"));

    const open_transaction writing(database());
    // Refusing a removal that would leave references means looking into the referring tables. A
    // reference still registered for page would lead to a table that is gone.
    EXPECT_NO_THROW(add_album("Summer").remove(on_reference::refuse));
}

TEST_F(Tables, ATemporaryOneThatARollbackTookIsForgottenToo) {
    open_transaction writing(database());
    {
        const temporary_table_scope pages(database(), describe_pages());
        // The rollback takes the table out of SQLite but not out of the connection's
        // registrations; the end of the scope has to clear those although there is nothing left to
        // drop.
        writing.rollback();
    }
    EXPECT_TRUE(database().lock().foreign_references("album").empty());
}

TEST_F(Tables, TheEndOfATemporaryOneSparesAPermanentOneOfItsName) {
    open_transaction writing(database());
    {
        const temporary_table_scope pages(database(), describe_pages());
        writing.rollback();
        // A permanent page now has the name while the scope still lives. The end of the scope must
        // leave both this table and its registration alone.
        database().create_table(describe_pages());
    }
    EXPECT_TRUE(database().table_exists("page"));
    EXPECT_TRUE(database().lock().is_registered("page"));
}

TEST_F(Tables, TheEndOfATemporaryOneCannotBeCancelled) {
    open_transaction writing(database());
    add_album("Summer");
    {
        // Held in an optional so that reset() can end the scope while the stopping callback is in
        // force. The table is created before that callback is set, so only its removal is put to
        // the test.
        std::optional<temporary_table_scope> pages(std::in_place, database(), describe_pages());
        database().set_progress_interval(1);
        const cancel_callback_scope stopping(database(), [] { return qrx::progress_result::stop; });
        pages.reset();
    }
    // An interrupted write can make SQLite roll back the whole transaction, in which case this end
    // would fail and Summer would be lost.
    writing.end();
    EXPECT_EQ(stored_albums().size(), 1U);
    EXPECT_FALSE(select("SELECT 1 FROM sqlite_temp_master").has_rows());
}

TEST_F(Tables, ATemporaryOneThatOutlastedAReadGoesAtTheNextCreateOrDrop) {
    sql("INSERT INTO album (id) VALUES (1), (2)");
    const query tables = select("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'");
    // SQLite does not drop a table while a SELECT is running on the same connection, so t1 and t2
    // outlast their scopes.
    const auto end_two_while_reading = [&] {
        int rows_read = 0;
        for (const query_row& row : select_from(albums_)) {
            const temporary_table_scope scope(database(),
                                              table_description("t" + std::to_string(row[0].get_int())));
            ++rows_read;
        }
        EXPECT_EQ(rows_read, 2);
    };
    end_two_while_reading();
    EXPECT_EQ(tables.first_id(), 2);
    {
        const temporary_table_scope pages(database(), describe_pages());
        // Creating page first cleared away t1 and t2, which leaves 1. The next call leaves both
        // behind again, and the drop of page then takes all three, down to 0.
        EXPECT_EQ(tables.first_id(), 1);
        end_two_while_reading();
    }
    EXPECT_EQ(tables.first_id(), 0);
}

TEST_F(Tables, RegisteringOneAgainReplacesItsReferences) {
    database().create_table(describe_pages());
    database().register_table(describe_pages());
    EXPECT_EQ(database().lock().foreign_references("album").size(), 1U);

    // The new description has no foreign key, so the reference from the earlier one must go as
    // well.
    database().register_table(table_description("page", id_column::none));
    EXPECT_TRUE(database().lock().foreign_references("album").empty());
}

}  // namespace
