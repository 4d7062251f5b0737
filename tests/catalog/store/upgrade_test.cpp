/*
 * Converts old catalogs of versions 7 and 8 to version 9 and checks that rows survive, that the
 * schema matches the literal one, and that a refused or failed conversion leaves the file as it
 * was. Each test writes an old file, disturbs it with SQL where needed and then runs the
 * conversion on the path. The expectations shared by both versions sit in the fixture, which
 * compares the same SELECT statements before and after.
 */
#include "catalog/store/upgrade.h"

#include "catalog/model/media.h"
#include "catalog/store/old_schemas.h"
#include "catalog/util/convert_catalog.h"
#include "database/errors.h"
#include "database/query.h"
#include "database/sqlite/sqlite_database.h"
#include "fixtures/catalog/catalog_test.h"
#include "fixtures/catalog/literal_catalogs.h"

namespace {

using namespace fixtures;
using testing::UnorderedElementsAreArray;

class Upgrade : public testing::Test {
protected:
    rows sql(const std::string& statements) const { return run_sql(path_, statements); }
    rows schema() const { return sql("SELECT sql FROM sqlite_master WHERE sql NOT NULL"); }

    /// One SELECT for each table but that of the version, over the columns that it has now.
    std::string select_everything() const {
        // Builds the statements from the columns present at the time of the call. Made before a
        // conversion and run again after it, they ignore columns that the conversion adds and
        // still miss none of the old ones.
        return sql("SELECT group_concat(statement, '') FROM ("
                   "  SELECT 'SELECT ' || group_concat(c.name) || ' FROM ' || t.name || ';' AS statement"
                   "  FROM sqlite_master t, pragma_table_info(t.name) c"
                   "  WHERE t.type = 'table' AND t.name != 'version_table' GROUP BY t.name)")
            .at(0);
    }

    void convert() const {
        // The callback fails the test and asks to stop, so these conversions must finish without
        // calling it.
        kest::convert_catalog(path_, [](int, int) {
            ADD_FAILURE() << "the conversion reported progress";
            return qrx::progress_result::stop;
        });
    }

    void expect_conversion_to_keep_every_row() const {
        const std::string everything = select_everything();
        const rows before = sql(everything);
        // Guards against an empty comparison: with few or no rows, equality before and after would
        // prove little.
        ASSERT_GT(before.size(), 30U);
        convert();

        EXPECT_THAT(schema(), UnorderedElementsAreArray(literal_schema(9)));
        // A foreign key check without violations gives no rows, so "ok" comes from the integrity
        // check alone.
        EXPECT_EQ(sql("SELECT * FROM version_table; PRAGMA foreign_key_check; PRAGMA integrity_check"),
                  (rows{"9", "ok"}));
        EXPECT_EQ(sql(everything), before);

        const kest::connection catalog(kest::open_mode::must_exist, path_);
        EXPECT_EQ(kest::load_media(catalog.handle(), 12).get_mime_type(), "image/png");
        // Medium 11 stands before 10, so the order kept in the tag has to survive and not be
        // replaced by the order of ids.
        EXPECT_EQ(kest::get_tag(catalog.handle(), 22).get_ordered_media(), (ids{11, 10}));
    }

    void expect_refusal_without_a_write() const {
        const std::string before = read_file(path_);
        EXPECT_THROW_TEXT(convert(), std::runtime_error, "conversion failed");
        // Compares the raw bytes, so even a write that was rolled back but altered the file would
        // show.
        EXPECT_TRUE(read_file(path_) == before);
    }

    sandbox sandbox_;
    // Must be declared after sandbox_, from which it is initialised.
    const std::string path_ = sandbox_.path("old.lmg7db");
};

TEST_F(Upgrade, FromVersion8KeepsEveryRow) {
    write_old_catalog(path_, 8);
    expect_conversion_to_keep_every_row();
}

TEST_F(Upgrade, FromVersion7KeepsEveryRowAndStampsItWithTheCurrentChangeId) {
    write_old_catalog(path_, 7);
    // Puts an index with the expected name on a different definition. The conversion must replace
    // it, as going by the name alone would leave a schema that differs from the literal one.
    sql("DROP INDEX media_stack_to_media_table_stack_clustered_index;"
        "CREATE INDEX media_stack_to_media_table_stack_clustered_index ON "
        "media_stack_to_media_table(media_id)");
    expect_conversion_to_keep_every_row();
    EXPECT_EQ(sql("SELECT DISTINCT change_id, rendition_description_id FROM media_table;"
                  "SELECT DISTINCT change_id FROM tag_table; SELECT * FROM rendition_description_table"),
              (rows{"42|0", "42", "0|kest_master_rendition"}));
}

TEST_F(Upgrade, LeavesTheSwitchesOfItsConnectionAsTheyWere) {
    write_old_catalog(path_, 7);
    // Without a change id to copy, the rows are stamped with 0.
    sql("DELETE FROM change_table");
    const dbl::sqlite_database database(path_, dbl::synchronous_mode::off);
    // Switched on beforehand so that the check below can tell a restored setting from one that was
    // left off.
    dbl::query(database, "PRAGMA foreign_keys = ON").execute();
    kest::upgrade_catalog(database, {});

    const auto read = [&](const std::string& pragma) {
        return dbl::select_value(database, "PRAGMA " + pragma, dbl::column_type::of<long>()).first_id();
    };
    EXPECT_EQ(read("foreign_keys"), 1);
    EXPECT_EQ(read("legacy_alter_table"), 0);
    EXPECT_THAT(schema(), UnorderedElementsAreArray(literal_schema(9)));
    EXPECT_EQ(sql("SELECT change_id FROM media_table UNION SELECT change_id FROM tag_table"), rows{"0"});
}

TEST_F(Upgrade, ThatFailsHalfwayLeavesTheFileAsItWas) {
    write_old_catalog(path_, 7);
    // Occupies a table name so that the conversion fails; whatever it had done by then must be
    // undone.
    sql("CREATE TABLE tag_table_old (in_the_way)");
    expect_refusal_without_a_write();
}

TEST_F(Upgrade, RefusesEveryOtherVersion) {
    write_old_catalog(path_, 8);
    // The last entry selects no row, which leaves the version table empty. Version 9 is refused as
    // well, so converting twice is an error here and not a silent success.
    for (const std::string values : {"VALUES (6)", "VALUES (9)", "VALUES (10)", "SELECT 8 WHERE 0"}) {
        SCOPED_TRACE(values);
        sql("DELETE FROM version_table; INSERT INTO version_table " + values);
        expect_refusal_without_a_write();
    }
    EXPECT_THROW(kest::convert_catalog(sandbox_.path("no/folder"), {}), dbl::internal_database_error);
}

TEST_F(Upgrade, KnowsTheOldSchemas) {
    for (const int version : {7, 8}) {
        const std::string path = path_ + std::to_string(version);
        const dbl::sqlite_database database(path, dbl::synchronous_mode::off);
        (version == 7 ? kest::ensure_catalog_schema_v7 : kest::ensure_catalog_schema_v8)(database);
        EXPECT_EQ(run_sql(path, "SELECT sql FROM sqlite_master WHERE sql NOT NULL"), literal_schema(version));
        EXPECT_EQ(run_sql(path, "SELECT * FROM version_table"), rows{std::to_string(version)});
    }
}

TEST_F(Upgrade, TheUtilityConvertsVersion8AndNothingElse) {
    kest_util::convert_version8_catalog(path_);
    // The utility must not create a file where there was none, so reading it has to fail.
    EXPECT_ANY_THROW(read_file(path_));

    const auto expect_no_change = [](const std::string& path) {
        const std::string before = read_file(path);
        kest_util::convert_version8_catalog(path);
        EXPECT_TRUE(read_file(path) == before) << path;
    };
    write_old_catalog(path_ + "7", 7);
    expect_no_change(path_ + "7");

    write_old_catalog(path_, 8);
    kest_util::convert_version8_catalog(path_);
    EXPECT_EQ(sql("SELECT * FROM version_table"), rows{"9"});
    // The file is at version 9 now, and unlike the conversion above the utility passes over it
    // without an error.
    expect_no_change(path_);
}

}  // namespace
