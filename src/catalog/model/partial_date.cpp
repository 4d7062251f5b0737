/*
 * Turns a date of limited precision into a half-open range of times and back. The way back has no
 * stored precision to go by, so it infers one from which parts of the two ends differ. Time of day
 * survives only for an exact date, as the other ranges start at midnight.
 */
#include "catalog/model/partial_date.h"

namespace kest {
namespace {

using boost::posix_time::ptime;

ptime midnight(int year, int month, int day) {
    return ptime(boost::gregorian::date(year, month, day));
}

}  // namespace

date_range partial_date_range(const partial_date& date) {
    if (date.precision == date_precision::exact) {
        return {date.date_time, date.date_time};
    }
    // Covers undated items and values outside the enumeration.
    if (date.precision < date_precision::exact || date.precision >= date_precision::none) {
        return full_search_date_range();
    }
    const auto [year, month, day] = date.date_time.date().year_month_day();
    if (date.precision == date_precision::year) {
        return {midnight(year, 1, 1), midnight(year + 1, 1, 1)};
    }
    if (date.precision == date_precision::month) {
        // December carries: 12 / 12 adds a year and 12 % 12 + 1 gives January, while November
        // gives 0 and 12.
        return {midnight(year, month, 1), midnight(year + month / 12, month % 12 + 1, 1)};
    }
    // Calendar arithmetic carries over month ends and leap days.
    const auto next = (date.date_time.date() + boost::gregorian::days(1)).year_month_day();
    return {midnight(year, month, day), midnight(next.year, next.month, next.day)};
}

partial_date partial_date_from_range(const date_range& range) {
    // Must come first: 1 January against 31 December would otherwise read as a day.
    if (range == full_search_date_range()) {
        return make_undated_partial_date();
    }
    const auto begin = range.first.date().year_month_day();
    const auto end = range.second.date().year_month_day();
    // The order matters. 31 January to 1 February differs in the month too, but is a day.
    const date_precision precision = begin.day != end.day       ? date_precision::day
                                     : begin.month != end.month ? date_precision::month
                                     : begin.year != end.year   ? date_precision::year
                                                                : date_precision::exact;
    return {range.first, precision};
}

partial_date make_undated_partial_date() {
    return {earliest_search_date(), date_precision::none};
}

ptime earliest_search_date() {
    return ptime(boost::date_time::min_date_time);
}

ptime latest_search_date() {
    return ptime(boost::date_time::max_date_time);
}

date_range full_search_date_range() {
    return {earliest_search_date(), latest_search_date()};
}

}  // namespace kest
