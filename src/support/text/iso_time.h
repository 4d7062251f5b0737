#pragma once

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/ptime.hpp>

namespace lmg_util {

/// The ISO 8601 basic form, "20080305T070409", with six fraction digits when the fraction is not zero.
/// The special values are "not-a-date-time", "+infinity" and "-infinity".
std::string to_iso_text(const boost::posix_time::ptime& time);

/// Reads what to_iso_text writes. Other texts are left to Boost's from_iso_string, with its errors.
/// A time outside the calendar is a std::out_of_range.
boost::posix_time::ptime from_iso_text(std::string_view text);

}  // namespace lmg_util
