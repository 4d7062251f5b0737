// A loaded library stays in the process, so this is a program of its own. It runs once where there is no
// membership library, and once beside a hollow one.

#include <gmock/gmock.h>

#include "fixtures/debugger_capture.h"
#include "kova/kova.h"
#include "support/platform/library.h"
#include "tandry/stand_in.h"

namespace {

TEST(NewProcess, HasNoCurrentFolder) {
    tandry::stand_in::current().sync_catalog = "earlier/";
    EXPECT_TRUE(KOVA::ChangeCatalog());
    EXPECT_EQ(tandry::stand_in::current().sync_catalog, "");
}

TEST(NoMembership, FailsTheOnlineCallsWithoutAWord) {
    const fixtures::debugger_capture debugger;
    std::string settings, online, time = "kept";
    EXPECT_EQ(KOVA::GetXMLForSyncPrefs("folder/", settings, online, ""), KOVA::unknown_error);
    EXPECT_FALSE(KOVA::GetCurrentServerTimeFromVRT(time));

    EXPECT_EQ(settings + online + time, "kept");
    EXPECT_THAT(debugger.lines(), ::testing::IsEmpty());
    EXPECT_EQ(platform::load_symbol("vrt", "is_hollow") != nullptr, HAS_HOLLOW_VRT != 0);
}

}  // namespace
