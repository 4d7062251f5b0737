#include "catalog/util/value_texts.h"

#include <vector>

#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

#include "support/text/classic_format.h"
#include "support/text/parse_number.h"

namespace kest_util {
namespace {

constexpr std::size_t parts_needed = 4;

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    return boost::split(parts, text, [=](char each) { return each == separator; });
}

/// On its own, lexical_cast would let the thousands separator of the host's locale pass.
unsigned parse_unsigned(const std::string& text) {
    if (text.find_first_not_of("+-0123456789") != std::string::npos) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(unsigned));
    }
    return boost::lexical_cast<unsigned>(text);
}

}  // namespace

std::string format_crop_rect(unsigned first, unsigned second, unsigned third, unsigned fourth) {
    return lmg_util::classic_format("%1%,%2%,%3%,%4%", first, second, third, fourth);
}

void parse_crop_rect(std::string_view text, unsigned& first, unsigned& second, unsigned& third,
                     unsigned& fourth) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() < parts_needed) {
        first = second = third = fourth = 0;
        return;
    }
    first = parse_unsigned(parts[0]);
    second = parse_unsigned(parts[1]);
    third = parse_unsigned(parts[2]);
    fourth = parse_unsigned(parts[3]);
}

std::string format_face_data(int lead, unsigned first, unsigned second, unsigned third, unsigned fourth,
                             double real, unsigned last) {
    return lmg_util::classic_format("%1%#%2%,%3%,%4%,%5%#%6%#%7%", lead, first, second, third, fourth, real,
                                    last);
}

void parse_face_data(std::string_view text, int& lead, unsigned& first, unsigned& second, unsigned& third,
                     unsigned& fourth, double& real, unsigned& last) {
    const std::vector<std::string> groups = split(text, '#');
    if (groups.size() < parts_needed) {
        return;
    }
    // Read as unsigned, a negative number wraps around to its own bit pattern.
    lead = static_cast<int>(parse_unsigned(groups[0]));
    real = lmg_util::parse_number<double>(groups[2]);
    last = parse_unsigned(groups[3]);
    parse_crop_rect(groups[1], first, second, third, fourth);
}

}  // namespace kest_util
