/*
 * Makes single allocations fail by having the replaced allocator ask is_next_to_fail() before
 * granting each.
 */
#include "faults/answer_sweep.h"
#include "fixtures/replaced_allocator.h"

bool fixtures::grant_allocation() {
    return !faults::is_next_to_fail();
}

namespace {

using FailedAllocation = faults::answer_sweep_test;

TEST_F(FailedAllocation, TheConflictXmlIsRightOrFails) {
    sweep_conflict_xml();
}

}  // namespace
