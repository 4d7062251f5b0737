#include "database/entry_data.h"

#include <cmath>
#include <limits>
#include <optional>

#include <boost/numeric/conversion/cast.hpp>

#include "database/errors.h"

namespace dbl {
namespace {

template <class T>
constexpr bool is_number =
    (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, auto_id>;

template <class T>
T plain(T number) {
    return number;
}

std::int32_t plain(auto_id id) {
    return id.value;
}

template <class Target, class Source>
Target convert(Source value) {
    // No comparison with NaN is true, so it would pass numeric_cast's range check.
    if (std::is_integral_v<Source> || std::is_floating_point_v<Target> || !std::isnan(value)) {
        try {
            return boost::numeric_cast<Target>(value);
        } catch (const boost::bad_numeric_cast&) {
            // reported below, in the layer's own words
        }
    }
    throw bad_entry_data_cast(
        "There was a numeric cast error casting to the specified type.  It's likely that the cast was out of "
        "range.");
}

std::optional<long double> exact_number(const entry_data& cell) {
    static_assert(std::numeric_limits<long double>::digits >= 64, "must hold every integer and every double");
    return cell.visit([]<class T>(const T& value) -> std::optional<long double> {
        if constexpr (is_number<T>) {
            return plain(value);
        } else {
            return std::nullopt;
        }
    });
}

}  // namespace

template <class T>
const T* entry_data::find() const noexcept {
    if constexpr (is_one_of<T, small_value>) {
        return std::get_if<T>(&small_);
    } else {
        return std::holds_alternative<see_body>(small_) ? std::get_if<T>(&*large_) : nullptr;
    }
}

template <class T>
const T& entry_data::exactly() const {
    const T* value = find<T>();
    if (value == nullptr) {
        throw bad_entry_data_cast("Could not cast the entry_data object to the requested type.");
    }
    return *value;
}

template <class Text>
const Text& entry_data::text() const {
    const auto* fixed = find<fixed_text<Text>>();
    return fixed != nullptr ? fixed->text : exactly<Text>();
}

template <class Number>
Number entry_data::number() const {
    return visit([]<class T>(const T& value) -> Number {
        if constexpr (is_number<T>) {
            return convert<Number>(plain(value));
        } else {
            throw bad_entry_data_cast(
                "The type held in this entry_data object is not a recognized numeric type.");
        }
    });
}

const std::type_info& entry_data::type() const {
    return is_empty() ? typeid(void) : *visit([](const auto& value) { return &typeid(value); });
}

// clang-format off
bool entry_data::get_bool() const                      { return exactly<bool>(); }
std::string entry_data::get_string() const             { return text<std::string>(); }
std::wstring entry_data::get_wstring() const           { return text<std::wstring>(); }
fixed_string entry_data::get_fixed_string() const      { return exactly<fixed_string>(); }
fixed_wstring entry_data::get_fixed_wstring() const    { return exactly<fixed_wstring>(); }
auto_id entry_data::get_auto_id() const                { return exactly<auto_id>(); }
boost::posix_time::ptime entry_data::get_ptime() const { return exactly<boost::posix_time::ptime>(); }
guid entry_data::get_guid() const                      { return exactly<guid>(); }
blob entry_data::get_blob() const                      { return exactly<blob>(); }

short entry_data::get_short() const                    { return number<short>(); }
unsigned short entry_data::get_ushort() const          { return number<unsigned short>(); }
int entry_data::get_int() const                        { return number<int>(); }
unsigned entry_data::get_uint() const                  { return number<unsigned>(); }
long entry_data::get_long() const                      { return number<std::int32_t>(); }
unsigned long entry_data::get_ulong() const            { return number<std::uint32_t>(); }
long long entry_data::get_longlong() const             { return number<long long>(); }
unsigned long long entry_data::get_ulonglong() const   { return number<unsigned long long>(); }
double entry_data::get_double() const                  { return number<double>(); }
// clang-format on

bool entry_data::operator==(const entry_data& other) const {
    if (small_.index() == other.small_.index()) {
        const auto is_nan = [](const double* real) { return real != nullptr && std::isnan(*real); };
        return (small_ == other.small_ && *large_ == *other.large_) ||
               (is_nan(find<double>()) && is_nan(other.find<double>()));
    }
    const auto value = exact_number(*this);
    return value && value == exact_number(other);
}

}  // namespace dbl
