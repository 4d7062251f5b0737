#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/advanced/search_term.h"
#include "search/search_type.h"

namespace kest_util {

/// The name and the flag are only kept.
struct named_search_term {
    std::string name{};
    search_term term{};
    bool flag = false;

    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const named_search_term&) const = default;
};

struct advanced_term_set {
    std::vector<named_search_term> terms{};
    bool match_all = false;  ///< or else any
    std::string text{};      ///< only kept

    bool operator==(const advanced_term_set&) const = default;
};

/// What the choices of some terms point into. The lists are not saved: the owner of a search fills them.
struct advanced_value_lists {
    std::vector<double> f_numbers{};
    std::vector<double> exposure_times{};
    std::vector<int> iso_speeds{};
    std::vector<std::string> extension_groups{};  ///< each like "jpg,jpeg"
    std::vector<std::string> extra_texts{};       ///< only kept

    bool operator==(const advanced_value_lists&) const = default;
};

/// A list of conditions, of which all or any must hold.
class advanced_metadata_search {
public:
    advanced_metadata_search() = default;
    explicit advanced_metadata_search(advanced_term_set term_set, advanced_value_lists value_lists = {})
        : term_set_(std::move(term_set)), value_lists_(std::move(value_lists)) {}
    virtual ~advanced_metadata_search() = default;

    const advanced_term_set& term_set() const { return term_set_; }
    advanced_term_set& term_set() { return term_set_; }
    const advanced_value_lists& value_lists() const { return value_lists_; }
    advanced_value_lists& value_lists() { return value_lists_; }

    static constexpr search_type type() { return search_type::advanced_metadata; }
    std::string to_string() const;

    /// Empties the value lists. Damaged text leaves the search as it was.
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const advanced_metadata_search&) const = default;

private:
    advanced_term_set term_set_;
    advanced_value_lists value_lists_;
};

}  // namespace kest_util
