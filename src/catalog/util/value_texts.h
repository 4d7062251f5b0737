#pragma once

#include <string>
#include <string_view>

// Metadata values that are several numbers in one text. A part that is not a whole, well-formed number throws
// boost::bad_lexical_cast; the outputs read before it keep their new values.

namespace kest_util {

/// "10,20,30,40"
std::string format_crop_rect(unsigned first, unsigned second, unsigned third, unsigned fourth);

/// Fewer than four parts give four zeros; further parts are ignored.
void parse_crop_rect(std::string_view text, unsigned& first, unsigned& second, unsigned& third,
                     unsigned& fourth);

/// "5#10,20,30,40#0.25#1": a number, a crop rectangle, a real and another number.
std::string format_face_data(int lead, unsigned first, unsigned second, unsigned third, unsigned fourth,
                             double real, unsigned last);

/// Fewer than four groups leave every output as it was.
void parse_face_data(std::string_view text, int& lead, unsigned& first, unsigned& second, unsigned& third,
                     unsigned& fourth, double& real, unsigned& last);

}  // namespace kest_util
