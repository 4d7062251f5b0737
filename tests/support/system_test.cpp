/*
 * Tests small system services that have little in common: product folders, volumes, GUIDs, the
 * single-instance check, time zones, letter case, loading of libraries and debugger output. Each
 * test stands alone. Some use a sandbox, and the debugger test captures the lines that are written
 * so that it can compare them.
 */
#include <future>

#include <gmock/gmock.h>

#include "fixtures/debugger_capture.h"
#include "fixtures/sandbox.h"
#include "support/files.h"
#include "support/guid.h"
#include "support/paths.h"
#include "support/platform/debugger.h"
#include "support/platform/letter_case.h"
#include "support/platform/library.h"
#include "support/product.h"
#include "support/single_instance.h"
#include "support/time_zone.h"
#include "support/volumes.h"

namespace {

using namespace lmg_util;
using boost::posix_time::ptime;

TEST(Product, ItsFoldersLieBelowTheApplicationData) {
    const fixtures::sandbox sandbox;
    for (const bool common : {false, true}) {
        const std::string data = get_special_folder_path(common);
        // The folder comes with back slashes and one at its end, so it is turned before the
        // comparison.
        EXPECT_EQ(to_forward_slashes(data), sandbox.path(common ? "common-data/" : "user-data/"));
        EXPECT_TRUE(folder_exists(data));
        // An empty version leaves out its level instead of doubling the separator.
        EXPECT_EQ(get_product_folder_path(common, "Lumigrove", ""), data + R"(Orvel\Lumigrove\)");
        EXPECT_EQ(get_product_folder_path(common, "Lumigrove", "7.0"), data + R"(Orvel\Lumigrove\7.0\)");
    }
    EXPECT_EQ(get_product_registry_path("Été", ""), LR"(Software\Orvel\Été\)");
    EXPECT_EQ(get_product_registry_path("Été", "7.0"), LR"(Software\Orvel\Été\7.0\)");
}

TEST(Volumes, ANetworkPathIsJudgedByItsText) {
    std::string label;
    std::string serial;
    EXPECT_TRUE(get_volume_info("//server/share/a.jpg", label, serial, false));
    EXPECT_EQ(label, "//server/share");
    EXPECT_EQ(serial, "//server/share");
    // With nothing after the share there is no volume root to be found, so the call fails.
    EXPECT_FALSE(get_volume_info("//server/share", label, serial, false));
    EXPECT_EQ(get_drive_type("//server"), drive_type::remote);
    EXPECT_EQ(get_unc_path("//server/share/a.jpg"), "//server/share/a.jpg");
}

TEST(Volumes, ALocalPathIsLookedUp) {
    const std::string path = get_temp_folder() + "a.jpg";
    std::string label;
    std::string serial;
    EXPECT_TRUE(get_volume_info(path, label, serial, false));
    // The serial has to be the plain decimal text of a 32-bit number: a larger value, a sign or a
    // leading zero would not survive this round trip.
    EXPECT_EQ(std::to_string(static_cast<std::uint32_t>(std::stoull(serial))), serial);
    EXPECT_NE(get_drive_type(path), drive_type::unknown);
    EXPECT_EQ(get_unc_path(path), path);

    // Relies on there being no drive Q: on the machine.
    EXPECT_FALSE(get_volume_info("Q:/a.jpg", label, serial, false));
    EXPECT_EQ(get_drive_type("Q:/a.jpg"), drive_type::unknown);
}

TEST(Guid, EachNewOneIsDifferentAndSurvivesItsText) {
    const guid value = create_guid();
    EXPECT_NE(value, create_guid());
    EXPECT_EQ(guid_from_string(guid_to_string(value)), value);
}

TEST(Guid, OnlyTheGroupedFormIsRead) {
    // The first two bytes of the array form the fourth group and the other six the last one. Small
    // values such as 4 and 0x00EF keep their leading zeros.
    const guid value{0x0123ABCD, 0x00EF, 0xF001, {0x02, 0xA3, 4, 5, 6, 7, 8, 0xFF}};
    EXPECT_EQ(guid_to_string(value), "0123abcd-00ef-f001-02a3-0405060708ff");
    EXPECT_EQ(guid_from_string("0123ABCD-00ef-F001-02a3-0405060708Ff"), value);

    // Refused are an empty text, braces, a digit too few, a letter beyond f, a wrong separator and
    // extra bytes after a complete GUID. Each gives a default guid, not an exception.
    for (const char* text :
         {"", "{0123abcd-00ef-f001-02a3-0405060708ff}", "0123abcd-00ef-f001-02a3-0405060708f",
          "0123abcd-00ef-f001-02a3-0405060708fg", "0123abcd-00ef-f001-02a3+0405060708ff",
          "0123abcd-00ef-f001-02a3-0405060708ff\xC0\x80"}) {
        EXPECT_EQ(guid_from_string(text), guid()) << text;
    }
}

TEST(SingleInstance, ANameBelongsToTheThreadThatAskedFirstUntilThatEnds) {
    const fixtures::sandbox sandbox;
    // A new GUID in the name keeps other processes and earlier runs from holding it already.
    const std::string name = "Photos/" + guid_to_string(create_guid());
    const auto ask_on_another_thread = [](const std::string& wanted) {
        // Waiting for the result means that the asking thread has finished its work when this
        // returns.
        return std::async(std::launch::async, is_other_instance_running, wanted, "", false).get();
    };
    // The first asker gets the name but its thread then ends, which frees the name for the main
    // thread below.
    EXPECT_FALSE(ask_on_another_thread(name));

    EXPECT_FALSE(is_other_instance_running(name, "", false));
    // Asking again on the thread that holds the name is still no conflict.
    EXPECT_FALSE(is_other_instance_running(name, "", true));
    EXPECT_TRUE(ask_on_another_thread(name));
    EXPECT_FALSE(ask_on_another_thread(name + "2"));
}

TEST(TimeZone, AConversionAndItsReverseLoseOnlyTheFraction) {
    // The fraction is just short of a full second, so rounding instead of cutting would give 57.
    const ptime local({2008, 7, 15}, {12, 34, 56, 999'999});
    EXPECT_TRUE(utc_to_local(local_to_utc(local)) == ptime({2008, 7, 15}, {12, 34, 56}));
}

TEST(TimeZone, TheEndsOfTimeStayAsTheyAre) {
    for (const ptime& time :
         {ptime({9999, 1, 1}, {1, 2, 3, 4}), ptime({1600, 6, 1}, {1, 2, 3, 4}),
          ptime(boost::posix_time::not_a_date_time), ptime(boost::posix_time::pos_infin)}) {
        EXPECT_TRUE(local_to_utc(time) == time);
        EXPECT_TRUE(utc_to_local(time) == time);
    }
}

TEST(LetterCase, LettersOfEveryScriptAreLoweredAndNothingElse) {
    // The characters "@" and "[" stand directly before "A" and after "Z", so a range that is off
    // by one would change them.
    EXPECT_EQ(platform::to_lower(L"@AZ[az ÉTÉ ΩЖß"), L"@az[az été ωжß");
    EXPECT_EQ(platform::to_lower({0xD83D, 0xDE00}), (std::wstring{0xD83D, 0xDE00}));
}

TEST(Library, AFunctionIsFoundByTheBareNameOfItsLibrary) {
    // The caller gives the bare name, and the prefix and extension of the platform are supplied by
    // the loader. An unknown symbol or library gives a null pointer.
    auto* const answer = platform::load_function<int()>("loadable", "answer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(platform::load_symbol("loadable", "question"), nullptr);
    EXPECT_EQ(platform::load_symbol("not_there", "answer"), nullptr);
}

TEST(Debugger, EachCallWritesOneLine) {
    const fixtures::debugger_capture debugger;
    // The text must come out as it is, not be used as a format string.
    platform::write_debugger_line(L"wide %s");
    EXPECT_THAT(debugger.lines(), ::testing::ElementsAre("wide %s"));
    platform::write_debugger_line("-1");
    // The capture gathers lines, so the first one is still there.
    EXPECT_THAT(debugger.lines(), ::testing::ElementsAre("wide %s", "-1"));
}

}  // namespace
