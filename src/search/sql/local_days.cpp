/*
 * Works out the bounds that a search compares stored times with. The two midnight functions share
 * one template, which counts the calendar in days or in months, and utc_value turns a local time
 * into what the database takes. Both steps hold results within the range that
 * full_search_date_range gives.
 */
#include "search/sql/local_days.h"

#include <algorithm>

#include <boost/date_time/gregorian/greg_duration_types.hpp>

#include "catalog/model/partial_date.h"
#include "support/time_zone.h"
#include "support/utc_now.h"

namespace kest_util {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

long long day_number(const date& day) {
    return day.day_number();
}

// Runs on across years: December 2023 is 2023 * 12 + 12 = 24288, and January 2024 is 24289.
long long month_number(const date& day) {
    return day.year() * 12 + day.month();
}

/// `number_of` counts the calendar in the unit.
template <class Unit>
ptime midnight_after(const date& day, long long count, long long (*number_of)(const date&)) {
    if (day.is_special()) {
        return ptime(day);
    }
    const auto [earliest, latest] = kest::full_search_date_range();
    // Compared as a number before a date is built, which also keeps the count small enough for the
    // cast to int.
    const long long target = number_of(day) + count;
    if (target < number_of(earliest.date())) {
        return earliest;
    }
    if (target > number_of(latest.date())) {
        return latest;
    }
    // Months respect month ends: 31 January plus one month is the last day of February.
    return ptime(day + Unit(static_cast<int>(count)));
}

}  // namespace

date local_today() {
    return lmg_util::utc_to_local(lmg_util::utc_now()).date();
}

ptime midnight_after_days(const date& day, long long days) {
    return midnight_after<boost::gregorian::days>(day, days, day_number);
}

ptime midnight_after_months(const date& day, long long months) {
    return midnight_after<boost::gregorian::months>(day, months, month_number);
}

dbl::entry_data utc_value(const ptime& local) {
    // Infinite times pass this test and are clamped to an end.
    if (local.is_not_a_date_time()) {
        return {};
    }
    const auto [earliest, latest] = kest::full_search_date_range();
    return lmg_util::local_to_utc(std::clamp(local, earliest, latest));
}

}  // namespace kest_util
