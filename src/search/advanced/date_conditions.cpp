/*
 * Turns the date operators of a search term into conditions for media items and for tags, with the
 * times passed through utc_value. Both writers first get a period from period_of; an empty one,
 * from an unknown operator or unit, adds no condition. Media items are tested against the whole
 * period, while tags get one or two comparisons, depending on the operator.
 */
#include "catalog/model/partial_date.h"
#include "search/advanced/conditions.h"
#include "search/sql/local_days.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

namespace kest_util::conditions {
namespace {

using boost::posix_time::ptime;
using kest::date_range;
using lmg_util::concat;

/// So many units before today, and all of today.
std::optional<date_range> recent_period(const search_term& term) {
    const boost::gregorian::date today = local_today();
    // The end is the coming midnight, so that all of today lies before it: on the 10th, a count of
    // 3 days runs from the 7th at 0:00 to the 11th at 0:00.
    const ptime end = midnight_after_days(today, 1);
    const long long count = term.count;
    switch (term.unit) {
        case period_unit::days:
            return date_range(midnight_after_days(today, -count), end);
        case period_unit::weeks:
            return date_range(midnight_after_days(today, -7 * count), end);
        case period_unit::months:
            return date_range(midnight_after_months(today, -count), end);
    }
    return std::nullopt;
}

std::optional<date_range> period_of(const search_term& term) {
    switch (term.op) {
        case date_op::on:
            return date_range(term.date, midnight_after_days(term.date.date(), 1));
        case date_op::before:
            // The open side is closed with a search limit, so that a period has two bounds for
            // every operator.
            return date_range(kest::earliest_search_date(), term.date);
        case date_op::after:
            return date_range(term.date, kest::latest_search_date());
        case date_op::within_last:
            return recent_period(term);
        default:
            return std::nullopt;
    }
}

}  // namespace

void media_date(query_writer& out, const search_term& term, std::string_view) {
    if (const auto period = period_of(term)) {
        out.add_main(concat(" ( ",
                            dated_between(out.bind(":md_value#", utc_value(period->first)),
                                          out.bind(":md_value2#", utc_value(period->second))),
                            ")"));
    }
}

void tag_date(query_writer& out, const search_term& term, std::string_view) {
    const auto period = period_of(term);
    if (!period) {
        return;
    }
    const auto test = [&](std::string_view relation, std::string_view name, const ptime& time) {
        return concat("md_#.value ", relation, " ", out.bind(name, utc_value(time)));
    };
    if (term.op == date_op::on) {
        // Cut to midnight, so that a time of day in the term doesn't leave out the hours before
        // it; the end is the next midnight, itself excluded.
        out.add_tag_date(concat(test(">=", ":date_value#", ptime(term.date.date())), "\tAND\t",
                                test("<", ":date_value2#", period->second)));
    } else if (term.op == date_op::within_last) {
        out.add_tag_date(concat(test(">=", ":date_value2#", period->first), "    AND ",
                                test("<", ":date_value#", period->second)));
    } else {
        // Compares strictly with the term's own date, so a tag dated exactly then matches neither
        // operator; the search limits in the period go unused.
        out.add_tag_date(test(term.op == date_op::before ? "<" : ">", ":date_value#", term.date));
    }
}

}  // namespace kest_util::conditions
