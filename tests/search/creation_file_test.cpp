/*
 * Pins down the byte layout of a saved creation, how its reader treats damage, how a creation
 * header is parsed and which path a creation gets. The fixture writes to one path in a sandbox and
 * reads into one creation_file that starts with marker values, so a test sees both what a read
 * sets and what it leaves alone. Reads within a test build on each other, because the ids
 * accumulate.
 */
#include "search/creations/creation_file.h"

#include <boost/algorithm/hex.hpp>
#include <gmock/gmock.h>

#include "fixtures/sandbox.h"

namespace {

using namespace kest_util;

std::string bytes(std::string hex) {
    std::erase(hex, ' ');
    return boost::algorithm::unhex(hex);
}

// The name's length counts bytes, so the four UTF-16 units of "Trip" give 8. Then come two ids of
// eight bytes each and two bytes of data, 38 bytes in all.
const std::string trip =
    bytes("00000008 0054007200690070 00000002 0000000000000005 0000000000000007 00000002 0102");

class CreationFile : public testing::Test {
protected:
    bool read() { return read_creation_file(path_, file_.name, file_.media_ids, file_.data); }

    void expect_file(const creation_file& expected) const {
        EXPECT_EQ(file_.name, expected.name);
        EXPECT_EQ(file_.media_ids, expected.media_ids);
        EXPECT_EQ(file_.data, expected.data);
    }

    fixtures::sandbox sandbox_;
    const std::string path_ = sandbox_.path("Été.zpr");
    creation_file file_{"before", {1}, {9}};
};

TEST_F(CreationFile, IsBigEndianAndItsIdsAreAppended) {
    ASSERT_TRUE(write_creation_file(path_, "Trip", {5, 7}, {1, 2}));
    EXPECT_EQ(fixtures::read_file(path_), trip);
    ASSERT_TRUE(read());
    // The id 1 was there before the read: ids are appended, while name and data are replaced.
    expect_file({"Trip", {1, 5, 7}, {1, 2}});

    ASSERT_TRUE(write_creation_file(path_, "", {-1}, {}));
    EXPECT_EQ(fixtures::read_file(path_), bytes("00000000 00000001 FFFFFFFFFFFFFFFF 00000000"));
    ASSERT_TRUE(read());
    expect_file({"", {1, 5, 7, -1}, {}});
}

TEST_F(CreationFile, KeepsAnyNameAndLongData) {
    dbl::blob data(10'000, 0xFF);
    data.back() = 1;
    ASSERT_TRUE(write_creation_file(path_, "É😀", {}, data));
    ASSERT_TRUE(read());
    expect_file({"É😀", {1}, data});
}

TEST_F(CreationFile, DamagedOrMissingFileLeavesTheOutputs) {
    EXPECT_FALSE(read());
    // In turn: an odd name length, an even one far beyond the file, then an id count and a data
    // length that the remaining bytes cannot supply.
    std::vector damaged{bytes("00000001 00000000 00000000 00"), bytes("FFFFFFFE 0054"),
                        bytes("00000000 FFFFFFFF 00000000"), bytes("00000000 00000000 FFFFFFFF 01")};
    // No shorter piece of a good file is valid, not even one that ends exactly between two fields.
    for (std::size_t length = 0; length < trip.size(); ++length) {
        damaged.push_back(trip.substr(0, length));
    }
    for (const std::string& content : damaged) {
        fixtures::write_file(path_, content);
        EXPECT_FALSE(read()) << boost::algorithm::hex(content);
    }
    // Checked after all the failed reads, so ids appended by a read that failed later would still
    // show here.
    expect_file({"before", {1}, {9}});
}

TEST_F(CreationFile, IsNotWrittenIntoAMissingFolderOrWithABrokenName) {
    EXPECT_FALSE(write_creation_file(sandbox_.path("missing/a.zpr"), "Trip", {}, {}));
    fixtures::write_file(path_, trip);
    // E2 opens a three-byte UTF-8 sequence that never follows, so the name cannot be converted.
    // The throw must come before the existing file is touched.
    EXPECT_THROW((void)write_creation_file(path_, "\xE2", {}, {}), std::runtime_error);
    EXPECT_EQ(fixtures::read_file(path_), trip);
}

TEST(CreationHeader, IsReadByItsVersionAndOnlyWhole) {
    using outcome = std::tuple<bool, std::uint32_t, std::string, std::size_t>;
    const auto parse = [](const std::string& data) {
        outcome out{false, 1, "before", 1};
        auto& [parsed, version, name, offset] = out;
        parsed = parse_creation_header({data.begin(), data.end()}, version, name, offset);
        return out;
    };
    // These 18 bytes follow version and marker, 8 bytes, so parsing ends at offset 26. From
    // version 126 on there is one more byte before them, which gives 27. The trailing 33 is not
    // consumed.
    const std::string rest = "1111111111111111 00000002 0041 22222222";
    EXPECT_EQ(parse(bytes("0000007A DEADBEEF" + rest + "33")), outcome(true, 122, "A", 26));
    EXPECT_EQ(parse(bytes("0000007D DEADBEEF" + rest)), outcome(true, 125, "A", 26));
    EXPECT_EQ(parse(bytes("0000007E DEADBEEF 11" + rest)), outcome(true, 126, "A", 27));
    EXPECT_EQ(parse(bytes("FFFFFFFF DEADBEEF 11" + rest)), outcome(true, 0xFFFFFFFF, "A", 27));
    // A version below 122 or a wrong marker is refused, but the version read is still reported.
    EXPECT_EQ(parse(bytes("00000079")), outcome(false, 121, "before", 1));
    EXPECT_EQ(parse(bytes("0000007A DEADBEEE" + rest)), outcome(false, 122, "before", 1));

    const outcome untouched(false, 1, "before", 1);
    // Here version and marker are fine and the name length is odd; then not even the version is
    // handed out.
    EXPECT_EQ(parse(bytes("0000007A DEADBEEF 1111111111111111 00000001 0041 22222222")), untouched);
    const std::string whole = bytes("0000007A DEADBEEF" + rest);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(parse(whole.substr(0, length)), untouched) << length;
    }
}

TEST(CreationPath, StaysInTheProjectsFolder) {
    EXPECT_EQ(creation_file_path("C:/x/", "a/b?c", slide_show_mime_type), "C:/x/projects/a_b_c.lmgss");
    // Each forbidden character becomes one underscore, while dots and letters such as é stay.
    EXPECT_EQ(creation_file_path("x/", "..\\é*|", gallery_mime_type), "x/projects/.._é__.zpr");
    EXPECT_EQ(creation_file_path("x/", "a", "application/lmg"), "");
}

}  // namespace
