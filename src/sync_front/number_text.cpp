#include "sync_front/number_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace KOVA {
namespace {

constexpr int decimal = 10;
constexpr int base_by_prefix = 0;

struct reading {
    long value;
    bool fits;
    bool is_whole_text;
};

reading read_number(const char* text, int base) {
    char* end = nullptr;
    const long long wide = std::strtoll(text, &end, base);
    const auto value = static_cast<long>(std::clamp<long long>(wide, INT32_MIN, INT32_MAX));
    return {.value = value, .fits = value == wide, .is_whole_text = end != text && *end == '\0'};
}

}  // namespace

std::string int_to_string(long value) {
    return std::to_string(value);
}

long leading_int(const char* text) {
    return read_number(text, decimal).value;
}

std::optional<long> exact_int(const char* text) {
    const reading number = read_number(text, decimal);
    return number.fits && number.is_whole_text ? std::optional(number.value) : std::nullopt;
}

long string_to_int(const char* text, bool& read_to_end) {
    const reading number = read_number(text != nullptr ? text : "", base_by_prefix);
    read_to_end = number.is_whole_text;
    return number.value;
}

}  // namespace KOVA
