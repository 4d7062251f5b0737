#include "catalog/model/metadata_description.h"
#include "catalog/model/metadata_view.h"
#include "catalog/model/partial_date.h"
#include "catalog/model/search_index.h"
#include "catalog/store/tables.h"
#include "search/simple/simple_queries.h"
#include "search/sql/local_days.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

// The simple searches for a property of the media: a name, a value, a date or a stack.

namespace kest_util {
namespace {

using lmg_util::append;
using lmg_util::concat;

std::string select_candidates_joined(std::string_view id_table) {
    return concat("SELECT DISTINCT id_table.id FROM ", checked_table_name(id_table),
                  " as id_table\nINNER JOIN ");
}

kest::query_t select_media_where(const kest::connection_handle& handle, std::string_view id_table,
                                 std::string_view condition) {
    return {concat(select_candidates_joined(id_table), "media_table ON id_table.id = media_table.id AND ",
                   condition),
            handle};
}

kest::query_t select_stacked(const kest::connection_handle& handle, std::string_view id_table,
                             std::string_view members, std::string_view alias) {
    return {concat("SELECT id_table.id FROM ", checked_table_name(id_table), " as id_table, ", members,
                   " as ", alias, " WHERE ", alias, ".media_id = id_table.id"),
            handle};
}

std::string match_pattern(const simple_metadata_string_search& search) {
    switch (search.mode) {
        case match_mode::whole:
            return search.text;
        case match_mode::begins_with:
        case match_mode::word_begins_with:
            return concat(search.text, "%");
        default:
            return concat("%", search.text, "%");
    }
}

}  // namespace

kest::query_t build_all_photos_query(const kest::connection_handle&, const all_photos_search&,
                                     const std::string&) {
    return {};
}

kest::query_t build_metadata_string_query(const kest::connection_handle& handle,
                                          const simple_metadata_string_search& search,
                                          const std::string& id_table) {
    kest::query_t query(handle);
    std::string sql = concat(select_candidates_joined(id_table),
                             "media_to_metadata_table as m2md, metadata_string_table as md"
                             " ON id_table.id = m2md.media_id AND md.id = m2md.metadata_id"
                             " AND md.description_id IN (");
    for (std::size_t i = 0; i < search.description_ids.size(); ++i) {
        append(sql, i == 0 ? "" : ", ",
               bind_id(query, ":md_desc_id" + std::to_string(i + 1), search.description_ids[i]));
    }
    sql += ")\n";
    query.bind(":match_string", match_pattern(search));
    if (search.mode == match_mode::word_begins_with) {
        sql += "\tAND ((md.value LIKE :match_string) OR (md.value LIKE :match_word_begin_string))";
        query.bind(":match_word_begin_string", concat("% ", search.text, "%"));
    } else {
        sql += "\tAND md.value LIKE :match_string";
    }
    query.set_sql(std::move(sql));
    return query;
}

kest::query_t build_filename_query(const kest::connection_handle& handle, const filename_search& search,
                                   const std::string& id_table) {
    const contains_pattern name(kest::to_search_index(search.text));
    kest::query_t query(
        concat("SELECT DISTINCT media_table.id FROM media_table\nINNER JOIN ", checked_table_name(id_table),
               " as id_table ON id_table.id = media_table.id\n"
               "WHERE filename_search_index LIKE :filename ",
               name.escape_clause),
        handle);
    query.bind(":filename", name.pattern);
    return query;
}

kest::query_t build_media_has_metadata_query(const kest::connection_handle& handle,
                                             const media_has_metadata_search& search,
                                             const std::string& id_table) {
    const kest::metadata_type type =
        kest::get_metadata_description(handle, search.description_id).get_data_type();
    kest::query_t query(concat("SELECT DISTINCT m2md.media_id FROM media_to_metadata_table AS m2md\n"
                               "INNER JOIN ",
                               kest::metadata_value_table_name(type),
                               " as md\n"
                               "\tON md.id = m2md.metadata_id\n"
                               "\tAND md.description_id = :md_desc_id\n"
                               "INNER JOIN ",
                               checked_table_name(id_table),
                               " as id_table\n"
                               "\tON m2md.media_id = id_table.id\n"),
                        handle);
    query.bind(":md_desc_id", search.description_id);
    return query;
}

kest::query_t build_media_stacks_query(const kest::connection_handle& handle, const all_media_stacks_search&,
                                       const std::string& id_table) {
    return select_stacked(handle, id_table, kest::tables::media_stack_to_media, "ms2m");
}

kest::query_t build_version_stacks_query(const kest::connection_handle& handle,
                                         const all_version_stacks_search&, const std::string& id_table) {
    return select_stacked(handle, id_table, kest::tables::version_stack_to_media, "vs2m");
}

kest::query_t build_calendar_day_query(const kest::connection_handle& handle,
                                       const calendar_day_search& search, const std::string& id_table) {
    kest::query_t query = select_media_where(handle, id_table, dated_between(":day", ":day_after"));
    query.bind(":day", utc_value(boost::posix_time::ptime(search.day)));
    query.bind(":day_after", utc_value(midnight_after_days(search.day, 1)));
    return query;
}

kest::query_t build_unknown_date_query(const kest::connection_handle& handle, const unknown_date_search&,
                                       const std::string& id_table) {
    kest::query_t query = select_media_where(
        handle, id_table,
        "media_table.search_date_begin = :unknown_begin AND media_table.search_date_end = :unknown_end");
    query.bind(":unknown_begin", kest::earliest_search_date());
    query.bind(":unknown_end", kest::latest_search_date());
    return query;
}

}  // namespace kest_util
