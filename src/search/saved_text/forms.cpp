/*
 * Writes and reads the bracketed text forms that make up a saved search. Most readers go through
 * read_items, which takes the next group, splits it at commas, checks the number of items and
 * converts each by the type of its target. Strings, and the times and flags built on them, put a
 * byte count in brackets and the bytes behind it. Each reader returns the position where the next
 * one has to start, so calls can be chained.
 */
#include "search/saved_text/forms.h"

#include <stdexcept>

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>

#include "support/text/classic_format.h"
#include "support/text/concat.h"
#include "support/text/iso_time.h"
#include "support/text/parse_number.h"

namespace kest_util {
namespace {

using boost::posix_time::ptime;
using lmg_util::concat;
using lmg_util::parse_number;

constexpr const char* bad_group = "The data was not serialized properly and could not be deserialized";
constexpr const char* bad_string = "The string was not serialized properly and could not be deserialized.";
constexpr const char* bad_number = "The number was not serialized properly and could not be deserialized.";
constexpr const char* bad_box = "The box was not serialized properly and could not be deserialized";
constexpr const char* bad_rating_range =
    "The rating range was not serialized properly and could not be deserialized";
constexpr const char* bad_date_range =
    "The date range was not serialized properly and could not be deserialized";
constexpr const char* bad_media_type_data =
    "The media type data was not serialized properly and could not be deserialized.";

// Writer and reader share these two texts, so they cannot drift apart.
std::string_view digit(bool flag) {
    return flag ? "1" : "0";
}

// Serves int, float and double. For long, bool and ptime the plain overloads below win, since a
// non-template is preferred on an equal match.
template <class Number>
void convert(std::string_view item, Number& value) {
    value = parse_number<Number>(item);
}

// Parsed as 32 bits, so the accepted range does not depend on how wide the platform makes long.
void convert(std::string_view item, long& value) {
    value = parse_number<std::int32_t>(item);
}

void convert(std::string_view item, bool& value) {
    // Only the exact texts "1" and "0" pass; "true" or "01" throws.
    if (item != digit(true) && item != digit(false)) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(bool));
    }
    value = item == digit(true);
}

void convert(std::string_view item, ptime& value) {
    // Boost would make some date of a day part that is too short or too long. Its words have no digits.
    constexpr std::string_view digits = "0123456789";
    // Without a 'T' the whole item counts as the day. "20071225T000000" gives the eight digits
    // "20071225", while "2007125T000000" gives seven and is refused.
    const std::string_view day = item.substr(0, item.find('T'));
    // An item with no digit at all, such as "not-a-date-time", skips the day check and is left to
    // from_iso_text.
    const bool is_word = item.find_first_of(digits) == std::string_view::npos;
    if (!is_word && (day.size() != 8 || day.find_first_not_of(digits) != std::string_view::npos)) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(ptime));
    }
    value = lmg_util::from_iso_text(item);
}

/// Reads a group that has one item for each of the values.
template <class... Values>
unsigned read_items(std::string_view text, unsigned position, const char* complaint, Values&... values) {
    std::vector<std::string> items;
    position = read_serialized_group(text, position, items);
    // The empty group "()" has no items, so it is refused wherever a value is expected.
    if (items.size() != sizeof...(values)) {
        throw std::runtime_error(complaint);
    }
    // The fold over the comma runs from left to right, so the first item goes to the first value.
    // The count check above keeps the iterator within the items.
    auto item = items.begin();
    (convert(*item++, values), ...);
    return position;
}

// Reads a value that is wrapped as a string: for "(1)1" the item is "1", which convert then checks
// as a whole.
template <class Value>
unsigned read_string_as(std::string_view text, unsigned position, Value& value) {
    std::string item;
    position = read_serialized_string(text, position, item);
    convert(item, value);
    return position;
}

}  // namespace

unsigned read_serialized_group(std::string_view text, unsigned position, std::vector<std::string>& items) {
    const unsigned end = skip_serialized_group(text, position);
    // `end` lies behind the ')', so two bytes, the brackets, come off the length. For "(12,13)" at
    // position 0, `end` is 7 and the five bytes from 1 are "12,13".
    items = split_at_commas(text.substr(position + 1, end - position - 2));
    return end;
}

unsigned skip_serialized_group(std::string_view text, unsigned position) {
    const std::size_t closing = text.find(')', position);
    // A ')' right at the start would make the length above 1 - 2, which wraps round. A position
    // beyond the end of the text finds nothing and throws here too.
    if (closing == std::string_view::npos || closing == position) {
        throw std::runtime_error(bad_group);
    }
    return static_cast<unsigned>(closing) + 1;
}

std::vector<std::string> split_at_commas(std::string_view text) {
    std::vector<std::string> pieces;
    // boost::split makes one empty piece of an empty text, which would turn "()" into a list with
    // one item.
    if (!text.empty()) {
        boost::split(pieces, text, [](char each) { return each == ','; });
    }
    return pieces;
}

std::string write_serialized_number(int value) {
    // The explicit long selects the other overload; a plain int would call this one again.
    return write_serialized_number(long{value});
}

std::string write_serialized_number(long value) {
    return concat("(", std::to_string(value), ")");
}

std::string write_serialized_number(double value) {
    return lmg_util::classic_format("(%1%)", value);
}

unsigned read_serialized_number(std::string_view text, unsigned position, int& value) {
    return read_items(text, position, bad_number, value);
}

unsigned read_serialized_number(std::string_view text, unsigned position, long& value) {
    return read_items(text, position, bad_number, value);
}

unsigned read_serialized_number(std::string_view text, unsigned position, double& value) {
    return read_items(text, position, bad_number, value);
}

std::string write_serialized_string(std::string_view value) {
    // The count is in bytes, not characters. Since it tells the reader where the string ends, the
    // value may hold brackets and commas: "a)b" becomes "(3)a)b".
    return concat("(", std::to_string(value.size()), ")", value);
}

unsigned read_serialized_string(std::string_view text, unsigned position, std::string& value) {
    int length = 0;
    position = read_items(text, position, bad_string, length);
    // Must come before the substr, where a negative length would turn into a huge unsigned one.
    if (length < 0) {
        throw std::runtime_error(bad_string);
    }
    value = text.substr(position, length);
    // Moves on by the full length even if the text ended sooner: "(5)abc" yields "abc" and
    // position 8 in a text of 6 bytes. A group read from there finds no ')' and throws.
    return position + length;
}

std::string write_serialized_list(const std::vector<int>& values) {
    std::vector<std::string> items;
    for (const int value : values) {
        items.push_back(std::to_string(value));
    }
    return write_serialized_list(items);
}

std::string write_serialized_list(const std::vector<std::string>& values) {
    return concat("(", boost::join(values, ","), ")");
}

unsigned read_serialized_list(std::string_view text, unsigned position, std::vector<int>& values) {
    std::vector<std::string> items;
    position = read_serialized_group(text, position, items);
    // Cleared only once the group has been read, so a missing ')' leaves the old values in place.
    values.clear();
    for (const std::string& item : items) {
        values.push_back(parse_number<int>(item));
    }
    return position;
}

std::string write_serialized_pair(int first, int second) {
    return write_serialized_list(std::vector{first, second});
}

std::string write_serialized_pair(const ptime& first, const ptime& second) {
    // ISO times contain no comma, so the two split apart again cleanly when read.
    return write_serialized_list(std::vector{lmg_util::to_iso_text(first), lmg_util::to_iso_text(second)});
}

unsigned read_rating_range(std::string_view text, unsigned position, int& first, int& second) {
    return read_items(text, position, bad_rating_range, first, second);
}

unsigned read_date_range(std::string_view text, unsigned position, ptime& first, ptime& second) {
    return read_items(text, position, bad_date_range, first, second);
}

std::string write_serialized_time(const ptime& value) {
    return write_serialized_string(lmg_util::to_iso_text(value));
}

unsigned read_serialized_time(std::string_view text, unsigned position, ptime& value) {
    return read_string_as(text, position, value);
}

std::string write_serialized_flag(bool value) {
    return write_serialized_string(digit(value));
}

unsigned read_serialized_flag(std::string_view text, unsigned position, bool& value) {
    return read_string_as(text, position, value);
}

std::string write_serialized_box(float first, float second, float third, float fourth) {
    return lmg_util::classic_format("(%1%,%2%,%3%,%4%)", first, second, third, fourth);
}

unsigned read_serialized_box(std::string_view text, unsigned position, float& first, float& second,
                             float& third, float& fourth) {
    return read_items(text, position, bad_box, first, second, third, fourth);
}

std::string write_media_type_data(const media_type_data& data) {
    return concat("(", digit(data.first), digit(data.second), digit(data.third), ")");
}

// The three digits have no commas between them, so read_items cannot split them. The form is read
// by fixed offsets instead: "(101)" gives true, false, true and moves the position on by 5.
unsigned parse_media_type_data(std::string_view text, unsigned position, media_type_data& data) {
    constexpr unsigned width = 5;
    // The position is compared first because the subtraction is unsigned and would wrap for a
    // position beyond the end.
    if (position > text.size() || text.size() - position < width) {
        throw std::runtime_error(bad_media_type_data);
    }
    convert(text.substr(position + 1, 1), data.first);
    convert(text.substr(position + 2, 1), data.second);
    convert(text.substr(position + 3, 1), data.third);
    return position + width;
}

}  // namespace kest_util
