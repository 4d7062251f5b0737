#include <windows.h>

#include <gmock/gmock.h>

#include "fixtures/sandbox.h"
#include "support/files.h"
#include "support/platform/files.h"
#include "support/platform/win32/handle.h"
#include "support/text/unicode.h"
#include "support/time_zone.h"

namespace {

using boost::posix_time::ptime;

TEST(Win32, ALongPathTakesTheExtendedForm) {
    const std::string name(250, 'n');

    EXPECT_EQ(platform::native_path("C:/a/../b"), R"(C:\a\..\b)");
    EXPECT_EQ(platform::native_path("C:/a/../" + name), R"(\\?\C:\)" + name);
    EXPECT_EQ(platform::native_path("//server/share/" + name), R"(\\?\UNC\server\share\)" + name);
    EXPECT_EQ(platform::native_path("//?/C:/" + name), R"(\\?\C:\)" + name);
}

TEST(Win32, AFileThatAnotherHoldsIsNeitherReadNorReplaced) {
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("held");
    const platform::scoped_handle holder =
        platform::create_new_file(utf8_to_utf16(path), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(platform::read_file(path).status, platform::read_status::unreadable);
    EXPECT_FALSE(platform::replace_file(path, "new"));
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()), ::testing::UnorderedElementsAre(".", "..", "held"));
}

TEST(Win32, LocalTimeDiffersFromUtcByTheBiasOfTheZone) {
    TIME_ZONE_INFORMATION zone;
    const bool is_summer = ::GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
    const boost::posix_time::time_duration bias(
        0, zone.Bias + (is_summer ? zone.DaylightBias : zone.StandardBias), 0);
    SYSTEMTIME now;
    ::GetSystemTime(&now);
    const ptime utc({now.wYear, now.wMonth, now.wDay}, {now.wHour, now.wMinute, now.wSecond});

    EXPECT_TRUE(lmg_util::utc_to_local(utc) == utc - bias);
}

}  // namespace
