#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

// The forms of which a saved search is made. They follow each other without separators or escapes, and never
// depend on a locale.
//
// A reader starts at a byte position and returns the position behind what it has read. It throws
// std::runtime_error for a broken form, boost::bad_lexical_cast for an item that is no number of the type,
// and Boost's errors for one that is no date; its outputs may then be partly set.

namespace kest_util {

/// "(12,13)": the items up to the next ')'. The first byte is taken for the '(' unseen.
unsigned read_serialized_group(std::string_view text, unsigned position, std::vector<std::string>& items);
unsigned skip_serialized_group(std::string_view text, unsigned position);

/// The pieces between the commas, empty ones included. The empty text has none.
std::vector<std::string> split_at_commas(std::string_view text);

// "(12)". A double keeps six significant digits.
std::string write_serialized_number(int value);
std::string write_serialized_number(long value);
std::string write_serialized_number(double value);
unsigned read_serialized_number(std::string_view text, unsigned position, int& value);
unsigned read_serialized_number(std::string_view text, unsigned position, long& value);
unsigned read_serialized_number(std::string_view text, unsigned position, double& value);

// "(3)dsc". A string that the end of the text cuts short is read as far as it goes.
std::string write_serialized_string(std::string_view value);
unsigned read_serialized_string(std::string_view text, unsigned position, std::string& value);

// "(12,13)", or "()".
std::string write_serialized_list(const std::vector<int>& values);
std::string write_serialized_list(const std::vector<std::string>& values);
unsigned read_serialized_list(std::string_view text, unsigned position, std::vector<int>& values);

// "(1,5)" and "(20071225T000000,20071226T000000)".
std::string write_serialized_pair(int first, int second);
std::string write_serialized_pair(const boost::posix_time::ptime& first,
                                  const boost::posix_time::ptime& second);
unsigned read_rating_range(std::string_view text, unsigned position, int& first, int& second);
unsigned read_date_range(std::string_view text, unsigned position, boost::posix_time::ptime& first,
                         boost::posix_time::ptime& second);

// "(15)20071225T000000": a time as a string.
std::string write_serialized_time(const boost::posix_time::ptime& value);
unsigned read_serialized_time(std::string_view text, unsigned position, boost::posix_time::ptime& value);

// "(1)1": a flag as a string.
std::string write_serialized_flag(bool value);
unsigned read_serialized_flag(std::string_view text, unsigned position, bool& value);

// "(0.5,1,2,3)".
std::string write_serialized_box(float first, float second, float third, float fourth);
unsigned read_serialized_box(std::string_view text, unsigned position, float& first, float& second,
                             float& third, float& fourth);

struct media_type_data {
    bool first = false;
    bool second = false;
    bool third = false;

    bool operator==(const media_type_data&) const = default;
};

// "(101)".
std::string write_media_type_data(const media_type_data& data);
unsigned parse_media_type_data(std::string_view text, unsigned position, media_type_data& data);

}  // namespace kest_util
