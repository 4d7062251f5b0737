#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "catalog/model/partial_date.h"
#include "search/search_type.h"

// A search that was typed as free text and taken apart into criteria and operators. Saved text may hold any
// number in place of one of the enumerators.

namespace kest_util {

enum class criterion_kind : int { tag = 0, file = 1, metadata = 2, date = 3, all = 4 };
enum class metadata_field : int { caption = 0, make = 1, model = 2, author = 3, notes = 4 };
enum class text_operator : int { and_op = 0, or_op = 1, not_op = 2 };
enum class token_kind : int { criterion = 0, operation = 1 };

/// Part of the name of a user tag or album, which stands for the tags below it too.
struct tag_criteria {
    static constexpr criterion_kind kind = criterion_kind::tag;
    std::string text{};

    bool operator==(const tag_criteria&) const = default;
};

/// Part of a file name.
struct file_criteria {
    static constexpr criterion_kind kind = criterion_kind::file;
    std::string text{};

    bool operator==(const file_criteria&) const = default;
};

/// Part of a field's value.
struct metadata_criteria {
    static constexpr criterion_kind kind = criterion_kind::metadata;
    std::string text{};
    metadata_field field{};

    bool operator==(const metadata_criteria&) const = default;
};

/// The local times between which the item's date range lies.
struct date_criteria {
    static constexpr criterion_kind kind = criterion_kind::date;
    boost::posix_time::ptime begin = kest::earliest_search_date();
    boost::posix_time::ptime end = kest::latest_search_date();

    bool operator==(const date_criteria&) const = default;
};

/// The tag, the file name or the text in any metadata field; or, with `is_date`, the date alone.
struct all_criteria {
    static constexpr criterion_kind kind = criterion_kind::all;
    tag_criteria tag{};
    file_criteria file{};
    metadata_criteria metadata{};
    date_criteria date{};

    /// Neither saved nor compared.
    bool is_date = false;

    bool operator==(const all_criteria& other) const {
        return tag == other.tag && file == other.file && metadata == other.metadata && date == other.date;
    }
};

/// One of the five criteria above. One of an unknown kind equals nothing and matches nothing.
struct text_search_criteria {
    boost::any criterion = tag_criteria();
    criterion_kind kind = criterion_kind::tag;

    template <class Criteria>
    void set(const Criteria& criteria) {
        criterion = criteria;
        kind = Criteria::kind;
    }

    /// Throws boost::bad_any_cast when another class is held.
    template <class Criteria>
    Criteria get() const {
        return boost::any_cast<Criteria>(criterion);
    }

    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const text_search_criteria& other) const;
};

/// Calls the function with a default value of the kind's class, and not at all for an unknown kind.
template <class Function>
void with_criteria_class(criterion_kind kind, const Function& function) {
    const auto offer = [&](auto... blank) { ((blank.kind == kind ? function(blank) : void()), ...); };
    offer(tag_criteria(), file_criteria(), metadata_criteria(), date_criteria(), all_criteria());
}

struct operator_criteria {
    text_operator op{};

    bool operator==(const operator_criteria&) const = default;
};

/// A criterion or an operator. One of an unknown kind equals nothing and is passed over.
struct smart_text_token {
    boost::any value = text_search_criteria();
    token_kind kind = token_kind::criterion;

    void set(const text_search_criteria& criteria) { *this = {criteria, token_kind::criterion}; }
    void set(const operator_criteria& operation) { *this = {operation, token_kind::operation}; }

    /// Throws boost::bad_any_cast when the other class is held.
    template <class Value>
    Value get() const {
        return boost::any_cast<Value>(value);
    }

    std::string to_string() const;
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const smart_text_token& other) const;
};

/// The token for an operator, or for one of the five criteria.
template <class Criteria>
smart_text_token make_token(const Criteria& criteria) {
    return {text_search_criteria{criteria, Criteria::kind}, token_kind::criterion};
}

inline smart_text_token make_token(text_operator op) {
    return {operator_criteria{op}, token_kind::operation};
}

struct smart_text_search {
    std::vector<smart_text_token> tokens{};

    /// As the user typed it. Saved, but not compared.
    std::string text{};

    static constexpr search_type type() { return search_type::smart_text; }
    std::string to_string() const;

    /// Drops the tokens of unknown kinds.
    unsigned from_string(std::string_view saved, unsigned position);
    bool operator==(const smart_text_search& other) const { return tokens == other.tokens; }
};

}  // namespace kest_util
