/*
 * Holds a reader and a writer of compact ISO times against Boost's own functions. Regular times
 * are swept across the calendar and must survive the round trip, irregular texts must give the
 * same time or the same type of error, and hours that lead past either end of the calendar must
 * throw.
 */
#include "support/text/iso_time.h"

#include <typeinfo>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>
#include <gtest/gtest.h>

namespace {

namespace posix_time = boost::posix_time;
using posix_time::ptime;

/// What a reader makes of the text: the time, or the type of its error.
template <class Reader>
std::string outcome_of(Reader read, const std::string& text) {
    try {
        return posix_time::to_simple_string(read(text));
    } catch (const std::exception& error) {
        // The dynamic type is compared and not the message, so both readers must throw the same
        // class.
        return typeid(error).name();
    }
}

TEST(IsoTime, WritesWhatBoostWritesAndReadsItBack) {
    std::vector<ptime> times = {ptime(posix_time::not_a_date_time), ptime(posix_time::pos_infin),
                                ptime(posix_time::neg_infin),       ptime(posix_time::min_date_time),
                                ptime(posix_time::max_date_time),   ptime({2008, 2, 29}, {7, 4, 9})};
    // A step that changes every field, across the whole range.
    const posix_time::time_duration step(24 * 9001 + 5, 7, 11, 1003);
    // A step is almost 25 years, so stopping at 9900 keeps the last addition inside Boost's
    // calendar, which ends with 9999.
    for (ptime time(posix_time::min_date_time); time < ptime({9900, 1, 1}); time += step) {
        times.push_back(time);
    }
    for (const ptime& time : times) {
        const std::string text = lmg_util::to_iso_text(time);
        ASSERT_EQ(text, posix_time::to_iso_string(time));
        ASSERT_TRUE(lmg_util::from_iso_text(text) == time) << text;
    }
}

TEST(IsoTime, IrregularTextMeansWhatItMeansToBoost) {
    for (const char* text : {"20080305T070409.5", "20080305T070409,250000", "20080305T0704",
                             "20080305T256161", "20070229T000000", "20081301T000000", "13991231T000000",
                             "20080100T000000", "2008030xT070409", "20080305 070409", "20080305", ""}) {
        // The expected outcome comes from Boost at run time; the list itself does not say which
        // texts are valid.
        EXPECT_EQ(outcome_of(lmg_util::from_iso_text, text), outcome_of(posix_time::from_iso_string, text))
            << text;
    }
}

TEST(IsoTime, HoursThatLeadOutOfTheCalendarAreRefused) {
    // A 24th hour on the last day of 9999 would reach year 10000, and a negative time on the first
    // day of 1400 would reach 1399.
    for (const char* text : {"99991231T240000", "99991231T999999.5", "14000101T-10000"}) {
        EXPECT_THROW(lmg_util::from_iso_text(text), std::out_of_range) << text;
    }
}

}  // namespace
