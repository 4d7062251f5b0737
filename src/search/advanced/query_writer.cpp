/*
 * Assembles the SELECT of an advanced search from clauses that condition functions add while
 * write_term calls them, one term at a time. Main clauses collect in main_ and the others in
 * second_; finish joins the two behind the head and gives up the query. suffix_ carries the
 * current term's position into clauses and parameter names, so write_term sets it before the
 * condition runs.
 */
#include "search/advanced/query_writer.h"

#include "search/advanced/clauses.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

namespace kest_util {
namespace {

constexpr std::string_view no_match = " 0 ";

}  // namespace

// Keeps references to handle and search, so both must outlive the writer.
query_writer::query_writer(const kest::connection_handle& handle, const advanced_metadata_search& search,
                           std::string_view id_table)
    : handle_(handle),
      search_(search),
      query_(handle),
      head_(lmg_util::concat(" SELECT DISTINCT(media_table.id) FROM media_table\nINNER JOIN ",
                             checked_table_name(id_table), " ON media_table.id = ", id_table,
                             ".id\n WHERE ")) {}

void query_writer::write_term(std::size_t position, condition write, std::string_view subject) {
    count_tests(1);
    suffix_ = std::to_string(position);
    // An unchanged total length shows that the condition wrote nothing. Without the false clause
    // such a term would drop out, and under match_all the search would find too much.
    const std::size_t written = main_.size() + second_.size();
    write(*this, search_.term_set().terms[position].term, subject);
    if (main_.size() + second_.size() == written) {
        add_main(no_match);
    }
}

kest::query_t query_writer::finish() && {
    if (!second_.empty()) {
        add_main(second_);
    }
    // A search without terms has an empty main_ and selects nothing, instead of ending in a bare
    // WHERE.
    query_.set_sql(lmg_util::concat(head_, main_.empty() ? no_match : main_));
    return std::move(query_);
}

std::string query_writer::bind(std::string_view name, dbl::entry_data value) {
    return bind_unique(query_, with_suffix(name, suffix_), std::move(value));
}

std::string query_writer::bind_description(std::string_view name, std::string_view identifier) {
    return kest_util::bind_description(handle_, query_, with_suffix(name, suffix_), identifier);
}

void query_writer::add_main(std::string_view clause) {
    write_main_clause(main_, suffix_, clause, use_and(), !main_.empty());
}

void query_writer::add_metadata(std::string_view identifier, std::string_view value_table,
                                std::string_view test) {
    write_metadata_clause(handle_, query_, main_, identifier, suffix_, value_table, test, use_and(),
                          !main_.empty());
}

void query_writer::add_tag_date(std::string_view test) {
    write_tag_date_clause(handle_, query_, main_, suffix_, test, use_and(), !main_.empty());
}

void query_writer::add_second(std::string_view clause) {
    // head_ already ends in WHERE, so this starts as true on every call.
    bool where_written = true;
    append_clause_joiner(second_, where_written, use_and(), and_started_, or_started_);
    second_ += with_suffix(clause, suffix_);
}

void query_writer::count_tests(std::size_t count) {
    // The total runs over the whole query: a plain term and then one with three extensions bring
    // it to 1, 2 and 4.
    tests_ += count;
    check_condition_count(tests_);
}

}  // namespace kest_util
