/*
 * Checks that a write which runs out of room reports failure and keeps the file that was there.
 */
#include <gtest/gtest.h>

#include "fixtures/posix/file_size_limit.h"
#include "fixtures/sandbox.h"
#include "search/creations/creation_file.h"

namespace {

TEST(CreationOnAFullDisk, IsRefusedAndTheEarlierFileStays) {
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("Trip.zpr");
    fixtures::write_file(path, "earlier");
    const auto write = [&] {
        // Ten bytes cannot hold the 38 this creation takes. The limit ends with the lambda.
        const fixtures::file_size_limit full(10);
        return kest_util::write_creation_file(path, "Trip", {5, 7}, {1, 2});
    };
    EXPECT_FALSE(write());
    EXPECT_EQ(fixtures::read_file(path), "earlier");
}

}  // namespace
