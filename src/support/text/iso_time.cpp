#include "support/text/iso_time.h"

#include <algorithm>

#include <boost/date_time/posix_time/posix_time_duration.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

// Every media row holds dates, and Boost takes them through streams and a tokenizer at a cost above that of
// storing the row. So the regular form is written and read here, and only the rest is left to Boost.

namespace lmg_util {
namespace {

namespace posix_time = boost::posix_time;

constexpr std::string_view regular_form = "00000000T000000.000000";
constexpr std::size_t length_without_fraction = regular_form.find('.');

struct field {
    std::size_t position;
    std::size_t length;

    void write(std::string& text, long long value) const {
        for (std::size_t i = length; i-- > 0; value /= 10) {
            text[position + i] = static_cast<char>('0' + value % 10);
        }
    }

    unsigned read(std::string_view text) const {
        unsigned value = 0;
        for (const char digit : text.substr(position, length)) {
            value = value * 10 + static_cast<unsigned>(digit - '0');
        }
        return value;
    }
};

constexpr field year{0, 4}, month{4, 2}, day{6, 2}, hour{9, 2}, minute{11, 2}, second{13, 2}, fraction{16, 6};

bool is_regular(std::string_view text) {
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    return (text.size() == length_without_fraction || text.size() == regular_form.size()) &&
           std::equal(text.begin(), text.end(), regular_form.begin(), fits);
}

posix_time::ptime read_regular(std::string_view text) {
    const boost::gregorian::date date(year.read(text), month.read(text), day.read(text));
    const unsigned microseconds = text.size() > length_without_fraction ? fraction.read(text) : 0;
    return {date,
            posix_time::time_duration(hour.read(text), minute.read(text), second.read(text), microseconds)};
}

}  // namespace

std::string to_iso_text(const posix_time::ptime& time) {
    if (time.is_special()) {
        return time.is_pos_infinity()   ? "+infinity"
               : time.is_neg_infinity() ? "-infinity"
                                        : "not-a-date-time";
    }
    const auto date = time.date().year_month_day();
    const posix_time::time_duration clock = time.time_of_day();
    std::string text(regular_form.substr(
        0, clock.fractional_seconds() == 0 ? length_without_fraction : regular_form.size()));
    year.write(text, date.year);
    month.write(text, date.month);
    day.write(text, date.day);
    hour.write(text, clock.hours());
    minute.write(text, clock.minutes());
    second.write(text, clock.seconds());
    if (text.size() > length_without_fraction) {
        fraction.write(text, clock.fractional_seconds());
    }
    return text;
}

posix_time::ptime from_iso_text(std::string_view text) {
    const posix_time::ptime time =
        is_regular(text) ? read_regular(text) : posix_time::from_iso_string(std::string(text));
    // Too many hours can carry it out of the calendar, which Boost notices only when asked for the year.
    if (!time.is_special()) {
        time.date().year();
    }
    return time;
}

}  // namespace lmg_util
