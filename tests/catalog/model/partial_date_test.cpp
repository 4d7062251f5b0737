/*
 * Checks the conversion of a partial date to the range of time it covers, and back. A table of
 * cases goes through every known precision in both directions, and two further tests cover unknown
 * precisions, ranges that match no precision and the end of the calendar.
 */
#include "catalog/model/partial_date.h"

#include <gtest/gtest.h>

#include "support/text/iso_time.h"

namespace {

using enum kest::date_precision;
using lmg_util::from_iso_text;
using lmg_util::to_iso_text;

TEST(PartialDate, ItsRangeEndsWhereTheNextBeginsAndLeadsBackToIt) {
    // An exact time gives a range that ends where it begins. December must carry into the next
    // year, and 28 February 2008 must lead to the 29th.
    const struct {
        const char* time;
        kest::date_precision precision;
        const char* range;
    } cases[] = {
        {"20070615T134500", exact, "20070615T134500 20070615T134500"},
        {"20070615T134500", day, "20070615T000000 20070616T000000"},
        {"20070615T134500", month, "20070601T000000 20070701T000000"},
        {"20070615T134500", year, "20070101T000000 20080101T000000"},
        {"20070615T134500", none, "14000101T000000 99991231T235959.999999"},
        {"20071231T235959", day, "20071231T000000 20080101T000000"},
        {"20071231T235959", month, "20071201T000000 20080101T000000"},
        {"20071130T000000", month, "20071101T000000 20071201T000000"},
        {"20080228T000000", day, "20080228T000000 20080229T000000"},
        {"14000101T000000", year, "14000101T000000 14010101T000000"},
    };
    for (const auto& each : cases) {
        const kest::date_range range = kest::partial_date_range({from_iso_text(each.time), each.precision});
        EXPECT_EQ(to_iso_text(range.first) + " " + to_iso_text(range.second), each.range);
        // Compared with the start of the range and not with the original time, which is lost:
        // 13:45 to the day comes back as midnight.
        EXPECT_TRUE((kest::partial_date_from_range(range) == kest::partial_date{range.first, each.precision}))
            << each.range;
    }
}

TEST(PartialDate, AnUnknownPrecisionIsUndatedAndPartOfADayIsExact) {
    const auto ten = from_iso_text("20070615T100000");
    EXPECT_TRUE(kest::partial_date_range({ten, kest::date_precision{7}}) == kest::full_search_date_range());
    // One hour is neither a day, a month nor a year, so the start of the range is taken as an
    // exact time.
    EXPECT_EQ(kest::partial_date_from_range({ten, from_iso_text("20070615T110000")}).precision, exact);
}

TEST(PartialDate, ARangeCannotEndAfterTheCalendar) {
    for (const kest::date_precision precision : {day, month, year}) {
        // The range would have to end on 1 January 10000, one day past the last date that Boost
        // can represent.
        EXPECT_THROW(kest::partial_date_range({from_iso_text("99991231T120000"), precision}),
                     std::out_of_range);
    }
}

}  // namespace
