#pragma once

#include <string>
#include <string_view>

#include "catalog/store/query.h"
#include "search/advanced/advanced_metadata_search.h"

namespace kest_util {

/// The query of an advanced search while it is written, term by term. The main clauses come first in the
/// text, and the second ones after them all. In a clause or a parameter's name, '#' stands for the position
/// of the current term.
class query_writer {
public:
    /// Adds the clause for the current term, or none when the term asks for something that its kind does not
    /// have. `subject` is what the kind is about: a metadata identifier or a table.
    using condition = void (*)(query_writer& out, const search_term& term, std::string_view subject);

    query_writer(const kest::connection_handle& handle, const advanced_metadata_search& search,
                 std::string_view id_table);

    /// A term that gets no clause matches nothing.
    void write_term(std::size_t position, condition write, std::string_view subject);
    kest::query_t finish() &&;

    const advanced_value_lists& value_lists() const { return search_.value_lists(); }

    // Both return the parameter's name; see bind_unique.
    std::string bind(std::string_view name, dbl::entry_data value);
    std::string bind_description(std::string_view name, std::string_view identifier);

    void add_main(std::string_view clause);
    void add_metadata(std::string_view identifier, std::string_view value_table, std::string_view test);
    void add_tag_date(std::string_view test);
    void add_second(std::string_view clause);

    /// Counts tests against max_conditions. Each term is counted as one already.
    void count_tests(std::size_t count);

    /// Lengthens what '#' stands for, for the rest of the term, by a number that counts these calls.
    void extend_suffix() { suffix_ += std::to_string(extended_suffixes_++); }

private:
    bool use_and() const { return search_.term_set().match_all; }

    const kest::connection_handle& handle_;
    const advanced_metadata_search& search_;
    kest::query_t query_;
    std::string head_;
    std::string main_;
    std::string second_;
    bool and_started_ = false;
    bool or_started_ = false;
    std::string suffix_;
    int extended_suffixes_ = 0;
    std::size_t tests_ = 0;
};

}  // namespace kest_util
