/*
 * Checks that a table of ids can be joined into ordinary SQL by its name, and that the temporary
 * table behind it lives exactly as long as the objects sharing it.
 */
#include "catalog/store/id_table.h"

#include "database/errors.h"
#include "fixtures/catalog/catalog_test.h"

namespace {

using fixtures::ids;
using IdTable = fixtures::catalog_test;

TEST_F(IdTable, TakesPartInSqlBesideOthers) {
    kest::id_table listed(handle(), ids{4, 1, 3, 2});
    listed.remove_ids({3, 99});
    EXPECT_EQ(listed.get_ids(), (ids{1, 2, 4}));

    kest::query_t selection("SELECT id FROM " + listed.get_name() + " WHERE id > ? AND id < :end", handle());
    selection.set_parameters({1});
    // From 1, 2 and 4 the two bounds leave 2, so NOT IN gives 1 and 4.
    selection.bind(":end", 4);
    const kest::id_table selected(handle(), selection);
    EXPECT_EQ(kest::query_t("SELECT id FROM " + listed.get_name() + " WHERE id NOT IN " + selected.get_name(),
                            handle())
                  .ids(),
              (ids{1, 4}));
}

TEST_F(IdTable, GoesWithItsLastCopyOrItsFailedConstructor) {
    const kest::query_t tables("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'", handle());
    std::optional<kest::id_table> first(std::in_place, handle(), ids{7});
    std::optional<kest::id_table> second = first;
    first.reset();
    EXPECT_EQ(second->get_ids(), ids{7});
    second.reset();
    // The repeated id fails after construction has begun, and no destructor runs for an unfinished
    // object, so the constructor must clean up itself.
    EXPECT_THROW(kest::id_table(handle(), ids{5, 5}), dbl::internal_database_error);
    EXPECT_EQ(tables.first_id(), 0);
}

}  // namespace
