#pragma once

#include <string>
#include <string_view>

#include "catalog/store/query.h"

// The clauses of the advanced search's SQL. A clause names its aliases with a suffix that sets it apart from
// the others; in the texts that go into it, '#' stands for that suffix.

namespace kest_util {

std::string with_suffix(std::string_view sql, std::string_view suffix);

/// Appends the clause, behind AND or OR when one is written already.
void write_main_clause(std::string& text, std::string_view suffix, std::string_view clause, bool use_and,
                       bool main_written);

/// Appends " WHERE " unless it is written, and the joiner unless this is the first clause of its sort.
void append_clause_joiner(std::string& text, bool& where_written, bool use_and, bool& and_started,
                          bool& or_started);

/// The start of a sub-select for the media that have a value, `md_#`, of the description.
std::string select_media_with_value(std::string_view value_table, std::string_view description);

// Main clauses on a value `md_#`: one of the media item, and the date of one of its tags. Both bind the
// description's id, and throw std::runtime_error when there is no such description.

/// The condition is empty or begins with AND.
void write_metadata_clause(const kest::connection_handle& handle, kest::query_t& query, std::string& text,
                           std::string_view identifier, std::string_view suffix, std::string_view value_table,
                           std::string_view condition, bool use_and, bool main_written);
void write_tag_date_clause(const kest::connection_handle& handle, kest::query_t& query, std::string& text,
                           std::string_view suffix, std::string_view condition, bool use_and,
                           bool main_written);

}  // namespace kest_util
