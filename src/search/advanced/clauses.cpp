/*
 * Puts together the text of the SQL clauses and binds the id of the metadata description that a
 * clause tests. The two writers of whole clauses build them with '#' in the aliases and pass them
 * to write_main_clause, which sets the joiner and swaps in the suffix, so that several clauses on
 * the same tables can stand in one statement. The caller keeps the flags that say what is written
 * already.
 */
#include "search/advanced/clauses.h"

#include <utility>

#include "catalog/util/identifiers.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

namespace kest_util {

using lmg_util::concat;

std::string with_suffix(std::string_view sql, std::string_view suffix) {
    std::string text;
    for (const char& each : sql) {
        // With the suffix 2, md_#.id becomes md_2.id. Every '#' is replaced, one inside a quoted
        // literal too.
        text += each == '#' ? suffix : std::string_view(&each, 1);
    }
    return text;
}

void write_main_clause(std::string& text, std::string_view suffix, std::string_view clause, bool use_and,
                       bool main_written) {
    if (main_written) {
        text += use_and ? "\tAND" : "\tOR";
    }
    text += with_suffix(clause, suffix);
}

void append_clause_joiner(std::string& text, bool& where_written, bool use_and, bool& and_started,
                          bool& or_started) {
    // Called twice with use_and and all flags unset, this appends WHERE the first time and AND the
    // second; the exchange sets each flag as it reads it.
    if (!std::exchange(where_written, true)) {
        text += " WHERE ";
    }
    if (std::exchange(use_and ? and_started : or_started, true)) {
        text += use_and ? " AND " : " OR ";
    }
}

std::string select_media_with_value(std::string_view value_table, std::string_view description) {
    // The parenthesis stays open, so that the caller can add a condition on md_# before closing
    // it.
    return concat("(SELECT m2md_#.media_id\tFROM ", value_table,
                  " AS md_#, media_to_metadata_table AS m2md_#"
                  "\tWHERE m2md_#.metadata_id = md_#.id\tAND md_#.description_id = ",
                  description);
}

void write_metadata_clause(const kest::connection_handle& handle, kest::query_t& query, std::string& text,
                           std::string_view identifier, std::string_view suffix, std::string_view value_table,
                           std::string_view condition, bool use_and, bool main_written) {
    // The name needs its suffix here, as it goes to the bind before write_main_clause replaces
    // anything.
    const std::string description =
        bind_description(handle, query, concat(":metadata_desc_id", suffix), identifier);
    const std::string clause =
        concat("\tmedia_table.id IN ", select_media_with_value(value_table, description), condition, ")");
    write_main_clause(text, suffix, clause, use_and, main_written);
}

void write_tag_date_clause(const kest::connection_handle& handle, kest::query_t& query, std::string& text,
                           std::string_view suffix, std::string_view condition, bool use_and,
                           bool main_written) {
    const std::string clause = concat(
        "\tmedia_table.id IN ( SELECT t2m_#.media_id FROM tag_to_media_table AS t2m_#"
        "\tWHERE t2m_#.tag_id IN (SELECT t2md_#.tag_id FROM tag_to_metadata_table AS t2md_#"
        "\tINNER JOIN metadata_date_time_table AS md_#    ON md_#.id = t2md_#.metadata_id"
        "    AND md_#.description_id = ",
        bind_description(handle, query, concat(":metadata_desc_id", suffix), identifiers::tag_date),
        "\n    AND ", condition, "))");
    write_main_clause(text, suffix, clause, use_and, main_written);
}

}  // namespace kest_util
