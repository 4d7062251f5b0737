/*
 * Exercises opening a catalog: what a new one holds, how the engine is set up, which files are
 * refused and with what error, and what becomes of objects that outlive their connection. Tests
 * start from a catalog that the fixture has open, change its file through raw SQL or direct
 * writes, and then reopen it or construct a second kest::connection on the path. Refusals are
 * checked together with the bytes of the file, which must stay as they were.
 */
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/errors.h"
#include "catalog/store/query.h"
#include "catalog/store/schema_check.h"
#include "database/errors.h"
#include "fixtures/catalog/catalog_test.h"
#include "fixtures/vanishing_files.h"

namespace {

using fixtures::read_file;
using fixtures::rows;

class Opening : public fixtures::catalog_test {
protected:
    // Compares the whole file before and after, so even a write that leaves the tables alike would
    // show. The file must exist, as read_file throws for a missing one.
    template <class Error>
    void expect_refusal_without_a_write(const std::string& path, const std::string& text) {
        const std::string before = read_file(path);
        EXPECT_THROW_TEXT(kest::connection(kest::open_mode::must_exist, path), Error, text);
        EXPECT_TRUE(read_file(path) == before);
    }
};

const std::string wrong_version = "The database is not the current version, and cannot be opened";

TEST_F(Opening, ANewCatalogGetsItsBuiltInObjectsOnce) {
    const std::string first_opened = read_file(catalog_path());
    reopen();
    // Adding the built-in objects a second time, or any other write on opening, would change these
    // bytes.
    EXPECT_TRUE(read_file(catalog_path()) == first_opened);
    EXPECT_EQ(sql("SELECT name, type_name, change_id FROM tag_table"),
              rows{"stack_ns|custom_tag_namespace|1"});
    EXPECT_EQ(sql("SELECT description, serial, drive_path_if_builtin, type FROM volume_table"),
              rows{"database relative|kest:database_relative_volume||database_relative_drive"});
    EXPECT_EQ(change_id(), 2);
}

TEST_F(Opening, SetsTheEngineUpForDurableWrites) {
    // SQLite reports these settings as numbers: synchronous 2 is FULL, a positive cache_size
    // counts pages, and temp_store 2 is MEMORY. They belong to the connection and not to the file,
    // so each opening has to set them again.
    EXPECT_EQ(kest::query_t("PRAGMA synchronous", handle()).first_id(), 2);
    EXPECT_EQ(kest::query_t("PRAGMA cache_size", handle()).first_id(), 6000);
    EXPECT_EQ(kest::query_t("PRAGMA temp_store", handle()).first_id(), 2);
}

TEST_F(Opening, RaisesAnIdCounterThatHasFallenBehind) {
    // Plain SQL goes around the id counter, which only the reopening can correct. That a volume's
    // id of 57 pushes a media item's id to 59 shows that the counter has to clear the ids of other
    // tables too.
    sql("UPDATE volume_table SET id = 57");
    reopen();
    EXPECT_EQ(commit([&] { return add_media(1); }), fixtures::ids{59});
}

TEST_F(Opening, AMissingFileIsNotCreatedWhenItMustExist) {
    const std::string path = sandbox_.path("missing.lmg7db");
    EXPECT_THROW_TEXT(kest::connection(kest::open_mode::must_exist, path), kest::file_nonexistant_error,
                      "The database file " + path + " does not exist.");
    // The read fails only if the refused opening left no file behind, not even an empty one.
    EXPECT_ANY_THROW(read_file(path));
}

TEST_F(Opening, AFileThatGoesJustBeforeTheEngineOpensItIsNotCreatedWhenItMustExist) {
    close();
    const fixtures::vanishing_files taken_away;
    // The error differs from that for a file that was missing from the start, because here it is
    // the engine that fails to open it.
    EXPECT_THROW(kest::connection(kest::open_mode::must_exist, catalog_path()), kest::database_corrupt_error);
    EXPECT_ANY_THROW(read_file(catalog_path()));

    // The same path can be opened once creation is allowed. The new catalog has version 9, which
    // the next test brackets with 8 and 10.
    const kest::connection created(kest::open_mode::create_if_missing, catalog_path());
    EXPECT_EQ(kest::query_t("SELECT version_number FROM version_table", created.handle()).first_id(), 9);
}

TEST_F(Opening, AnotherVersionIsRefused) {
    // With a table missing, an opening that filled in the schema before it checked the version
    // would alter the file and fail the comparison.
    sql("DROP TABLE db_change_timestamp_table");
    // The changes build on one another in the same file. The last one leaves a version table
    // without the column that holds the number.
    for (const char* change :
         {"UPDATE version_table SET version_number = 8", "UPDATE version_table SET version_number = 10",
          "DROP TABLE version_table; CREATE TABLE version_table (other)"}) {
        sql(change);
        expect_refusal_without_a_write<kest::database_version_error>(catalog_path(), wrong_version);
    }
}

TEST_F(Opening, TheFileOfAnotherProgramIsRefused) {
    const std::string database = sandbox_.path("recipes.db");
    fixtures::run_sql(database, "CREATE TABLE recipe (name)");
    expect_refusal_without_a_write<kest::database_version_error>(database, wrong_version);
    kest::get_catalog_version_info(database);  // leaves an empty version table
    expect_refusal_without_a_write<kest::database_version_error>(database, wrong_version);
    // A table with the name of one of the catalog's own does not make up for the missing version.
    fixtures::run_sql(database, "CREATE TABLE media_table (name)");
    expect_refusal_without_a_write<kest::database_version_error>(database, wrong_version);

    const std::string text = sandbox_.path("recipes.txt");
    // The text is longer than SQLite's 100-byte file header, so the file is refused for what it
    // contains and not for being too short.
    fixtures::write_file(text, std::string(200, 'x'));
    expect_refusal_without_a_write<kest::database_corrupt_error>(
        text,
        "The database file could be not opened.  This can happen if the database file is corrupt, read-only, "
        "or not a database");
}

TEST_F(Opening, ACatalogMayHoldOtherTablesWhileItHasItsVersionAndSqlitesOwnEvenWithout) {
    // ANALYZE makes SQLite add statistics tables of its own. The first reopen meets these without
    // a version row; the foreign table comes only after it, since foreign tables without a version
    // are refused, as the test above shows.
    sql("DELETE FROM version_table; ANALYZE");
    reopen();
    sql("CREATE TABLE notes (text)");
    EXPECT_NO_THROW(reopen());
}

TEST_F(Opening, TheEnginesOwnReportsOfALockOrOfDamagePassUnchanged) {
    // The open transaction of abandon() holds the lock that the second connection runs into.
    abandon([&] {
        EXPECT_THROW(kest::connection(kest::open_mode::must_exist, catalog_path()), dbl::database_busy_error);
    });
    close();
    // The header stays whole, so the engine still takes the file for a database. The 50 bytes
    // after it, where the first page's b-tree begins, are overwritten, and the error is therefore
    // the engine's own and not the one for a file that is no database.
    constexpr std::size_t file_header = 100;
    fixtures::write_file(catalog_path(), read_file(catalog_path()).replace(file_header, 50, 50, 'x'));
    expect_refusal_without_a_write<dbl::database_corrupt_error>(catalog_path(),
                                                                "The database file is corrupt.");
}

TEST_F(Opening, NothingThatCameFromACatalogKeepsItOpen) {
    const kest::custom_tag_namespace stacks = kest::get_stack_namespace(handle());
    // Prepared before the close and run after it, so a statement that still exists must neither
    // keep the connection open nor work without it.
    const kest::query_t query("SELECT 1", handle());
    close();
    const std::string closed = "The connection to kest has already been closed.";
    EXPECT_THROW_TEXT(stacks.get_children(), kest::connection_error, closed);
    // An empty handle gets the same error as one whose connection has been closed.
    EXPECT_THROW_TEXT(kest::lock_connection({}), kest::connection_error, closed);
    EXPECT_THROW(query.ids(), dbl::database_connection_error);
}

}  // namespace
