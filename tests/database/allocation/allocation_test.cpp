/*
 * Counts allocations while values are copied, through the hook at the end that adds one to a
 * shared counter for each request.
 */
#include "database/database_test.h"
#include "fixtures/replaced_allocator.h"

namespace {

std::size_t allocations = 0;

template <class T>
std::size_t allocations_to_copy(const T& original) {
    const std::size_t before = allocations;
    // Covers copy construction and then copy assignment; the count is taken before the copy is
    // destroyed.
    T copy = original;
    copy = original;
    return allocations - before;
}

using Copying = fixtures::database_test;

TEST_F(Copying, ATableARecordACellOrAQueryAllocatesNothing) {
    const std::string text(100, 'x');
    const fixtures::open_transaction writing(database());

    // Without this check, a hook that is never called would make all the zeros below pass.
    ASSERT_GT(allocations_to_copy(dbl::blob(100)), 0U) << "allocations are not being counted";
    EXPECT_EQ(allocations_to_copy(albums_), 0U);
    EXPECT_EQ(allocations_to_copy(add_album(text, 1.5)), 0U);
    EXPECT_EQ(allocations_to_copy(dbl::entry_data(text)), 0U);
    EXPECT_EQ(allocations_to_copy(dbl::entry_data(dbl::blob(100))), 0U);
    EXPECT_EQ(allocations_to_copy(dbl::select_from(albums_, " WHERE name = :name").bind(":name", text)), 0U);
}

}  // namespace

bool fixtures::grant_allocation() {
    ++allocations;
    return true;
}
