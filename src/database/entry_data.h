#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "database/cell_types.h"
#include "support/cow_ptr.h"

namespace dbl {

template <class T, class Variant>
inline constexpr bool is_one_of = false;
template <class T, class... Types>
inline constexpr bool is_one_of<T, std::variant<Types...>> = (std::is_same_v<T, Types> || ...);

/// The value of one cell or parameter: nothing (SQL's NULL), or one value of a closed set of types.
/// Copying allocates nothing. A getter that cannot deliver throws dbl::bad_entry_data_cast.
class entry_data {
    // Numbers and dates lie in the cell itself; texts and bytes in a body that copies share.
    struct see_body {
        bool operator==(const see_body&) const = default;
    };
    using small_value =
        std::variant<std::monostate, see_body, bool, short, unsigned short, int, unsigned, long,
                     unsigned long, long long, unsigned long long, double, auto_id, boost::posix_time::ptime>;
    using large_value = std::variant<std::string, std::wstring, fixed_string, fixed_wstring, guid, blob>;

public:
    entry_data() = default;

    template <class T, std::enable_if_t<is_one_of<T, small_value>, int> = 0>
    entry_data(T value) : small_(std::in_place_type<T>, value) {}

    template <class T, std::enable_if_t<is_one_of<T, large_value>, int> = 0>
    entry_data(T value) : small_(see_body{}), large_(large_value(std::in_place_type<T>, std::move(value))) {}

    entry_data(std::string_view text) : entry_data(std::string(text)) {}

    /// A null pointer gives the empty text.
    entry_data(const char* text) : entry_data(std::string(text != nullptr ? text : "")) {}

    void swap(entry_data& other) noexcept { std::swap(*this, other); }

    /// That of `void` when the cell is empty.
    const std::type_info& type() const;
    bool is_empty() const noexcept { return std::holds_alternative<std::monostate>(small_); }

    /// Calls the visitor with the held value, or with std::monostate when there is none.
    template <class Visitor>
    auto visit(const Visitor& visitor) const {
        return std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<decltype(value), const see_body&>) {
                    return std::visit(visitor, *large_);
                } else {
                    return visitor(value);
                }
            },
            small_);
    }

    // These take exactly their own type; the two text getters also take text of fixed width.
    bool get_bool() const;
    std::string get_string() const;
    std::wstring get_wstring() const;
    fixed_string get_fixed_string() const;
    fixed_wstring get_fixed_wstring() const;
    auto_id get_auto_id() const;
    boost::posix_time::ptime get_ptime() const;
    guid get_guid() const;
    blob get_blob() const;

    // These take any number that fits; a double is cut toward zero. `long` means 32 bits everywhere.
    short get_short() const;
    unsigned short get_ushort() const;
    int get_int() const;
    unsigned get_uint() const;
    long get_long() const;
    unsigned long get_ulong() const;
    long long get_longlong() const;
    unsigned long long get_ulonglong() const;
    double get_double() const;

    /// Numbers are equal by their exact value, whatever their types, and so are two NaNs; all else by type
    /// and value.
    bool operator==(const entry_data& other) const;

private:
    template <class T>
    const T* find() const noexcept;
    template <class T>
    const T& exactly() const;
    template <class Text>
    const Text& text() const;
    template <class Number>
    Number number() const;

    small_value small_;
    cow_ptr<large_value> large_;
};

/// The cells of one row, in column order.
using cell_list = std::vector<entry_data>;

}  // namespace dbl
