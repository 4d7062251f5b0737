#pragma once

#include <concepts>

#include <boost/any.hpp>

#include "search/simple/simple_searches.h"

namespace kest_util {

/// One of the fourteen search classes. Each is a plain value whose `to_string` gives its saved text without
/// the type code, and whose `from_string` reads that text at a position and returns the position behind it.
template <class Search>
concept search_class = std::same_as<decltype(Search::type()), search_type>;

/// A search of any type; at first the one for all photos. Its search_implementer does the work on it.
class search_criteria {
public:
    search_criteria() : search_criteria(all_photos_search()) {}

    template <search_class Search>
    search_criteria(const Search& search) : value_(search), type_(static_cast<int>(Search::type())) {}

    template <search_class Search>
    void set(const Search& search) {
        *this = search_criteria(search);
    }

    /// Throws boost::bad_any_cast when another class is held.
    template <search_class Search>
    Search get() const {
        return boost::any_cast<Search>(value_);
    }

    const boost::any& value() const noexcept { return value_; }
    int type() const noexcept { return type_; }

private:
    boost::any value_;
    int type_;
};

}  // namespace kest_util
