/*
 * Compares the schema that a catalog is given on opening with literal statements, and checks how a
 * file's version is told without opening it as a catalog. The Schema tests damage a closed catalog
 * through SQL and let reopening repair it; the probe test rewrites one file again and again.
 */
#include "catalog/store/schema_check.h"
#include "fixtures/catalog/catalog_test.h"
#include "fixtures/catalog/literal_catalogs.h"

namespace {

using namespace fixtures;
using kest::version_status;
using Schema = catalog_test;

const std::string stored_schema = "SELECT sql FROM sqlite_master WHERE sql NOT NULL ORDER BY rowid";

TEST_F(Schema, OfANewCatalogIsByteForByteWhatOtherProgramsExpect) {
    EXPECT_THAT(sql(stored_schema), testing::ElementsAreArray(literal_schema(9)));
    EXPECT_EQ(sql("SELECT * FROM version_table; SELECT * FROM rendition_description_table"),
              (rows{"9", "0|kest_master_rendition"}));
}

TEST_F(Schema, WhatIsMissingIsMadeAgainAndWhatIsThereIsKept) {
    close();
    sql("DROP TABLE tag_to_media_table; DELETE FROM version_table;"
        "UPDATE rendition_description_table SET identifier = 'renamed'");
    reopen();
    // Order is ignored here because a table that is made again lands behind the ones that were
    // kept.
    EXPECT_THAT(sql(stored_schema), testing::UnorderedElementsAreArray(literal_schema(9)));
    EXPECT_EQ(sql("SELECT * FROM version_table; SELECT * FROM rendition_description_table"),
              (rows{"9", "0|renamed"}));
}

TEST(Probe, TellsTheVersion) {
    const sandbox folder;
    const std::string path = folder.path("probed");
    EXPECT_EQ(kest::get_catalog_version_info(path),
              (kest::catalog_version_info{version_status::unreadable, 0}));
    // Probing a path without a file is not free of effects: the first statement of the schema has
    // been carried out there, and the loop below relies on its version table.
    EXPECT_EQ(run_sql(path, stored_schema), rows{literal_schema(9).front()});

    const kest::catalog_version_info cases[] = {{version_status::too_old, 6},
                                                {version_status::upgradable, 7},
                                                {version_status::upgradable, 8},
                                                {version_status::current, 9},
                                                {version_status::newer, 10}};
    for (const kest::catalog_version_info& expected : cases) {
        // The extra row 99 shows that the first row decides.
        run_sql(path,
                "PRAGMA synchronous = OFF; DELETE FROM version_table; INSERT INTO version_table VALUES (" +
                    std::to_string(expected.version) + "), (99)");
        EXPECT_EQ(kest::get_catalog_version_info(path), expected) << expected.version;
    }

    write_file(path, std::string(200, 'x'));
    EXPECT_EQ(kest::get_catalog_version_info(path).status, version_status::unreadable);
    EXPECT_EQ(kest::get_catalog_version_info(folder.path("no/folder")).status, version_status::unreadable);
}

}  // namespace
