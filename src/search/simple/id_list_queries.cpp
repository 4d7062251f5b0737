/*
 * Builds the queries for searches by required and excluded tags, missing tags, history tags and
 * use in creations. Each builder grows an SQL text and a list of values side by side, and
 * make_query joins the two at the end. The query itself is not run here, but building it may
 * already look up tags and read creation files.
 */
#include <set>

#include "catalog/model/media.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/model/volume_paths.h"
#include "catalog/util/album_order.h"
#include "catalog/util/special_tags.h"
#include "search/creations/creation_file.h"
#include "search/simple/simple_queries.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

// The simple searches that come down to lists of tag or media ids.

namespace kest_util {
namespace {

using lmg_util::append;
using lmg_util::concat;
using id_list = std::vector<long>;

// The searches hold int ids and media_used_by a set, while the helpers work on lists of long.
template <class Ids>
id_list to_id_list(const Ids& ids) {
    return {ids.begin(), ids.end()};
}

kest::query_t make_query(const kest::connection_handle& handle, std::string sql, dbl::cell_list values) {
    kest::query_t query(std::move(sql), handle);
    query.set_parameters(std::move(values));
    return query;
}

std::string select_candidates(std::string_view id_table) {
    // A table name cannot be a bound parameter in SQL, so it goes into the text and has to pass
    // checked_table_name first.
    return concat("SELECT DISTINCT id FROM ", checked_table_name(id_table), " as id_table\n");
}

/// `membership` is "IN" or "NOT IN".
std::string tagged(std::string_view membership, const id_list& tag_ids, dbl::cell_list& values) {
    return concat("id_table.id ", membership, " (SELECT media_id FROM tag_to_media_table WHERE tag_id IN (",
                  bind_id_list(values, tag_ids, ", "), "))\n");
}

std::set<long> media_used_by(const kest::connection_handle& handle, const std::vector<int>& creation_ids) {
    kest::load_volume_root_paths(handle);
    // A set, as several creations may use the same medium.
    std::set<long> used;
    for (const int id : creation_ids) {
        const kest::media creation = kest::load_media(handle, id);
        // Must be new for each creation: read_creation_file appends to the ids, so a shared one
        // would carry them over.
        creation_file file;
        // A creation on a volume without a root path, or with a file that cannot be read, adds no
        // ids and the search goes on.
        if (kest::has_volume_root_path(handle, creation.get_volume_id()) &&
            read_creation_file(creation.get_full_path(false), file.name, file.media_ids, file.data)) {
            used.insert(file.media_ids.begin(), file.media_ids.end());
        }
    }
    return used;
}

}  // namespace

kest::query_t build_user_tag_query(const kest::connection_handle& handle, const user_tag_search& search,
                                   const std::string& id_table) {
    // Each required tag becomes a condition of its own, so the limit is checked before any text is
    // built.
    check_condition_count(search.required_tag_ids.size());
    std::string sql = select_candidates(id_table);
    dbl::cell_list values;
    // Whichever condition comes first gets the WHERE, be it a required tag or the exclusion. With
    // neither, the query has no condition and selects all candidates.
    std::string_view joiner = "WHERE\n\t";
    // One subquery per tag makes a medium match all of them, where a descendant stands in for its
    // tag. If 5 has the child 6, then {5, 9} asks for 5 or 6, and also for 9.
    for (const int required : search.required_tag_ids) {
        append(sql, joiner, " id IN (SELECT media_id FROM tag_to_media_table WHERE tag_id IN (",
               bind_id_list(values, expand_tag_ids_with_descendants(handle, {required}), ","), ") )\n");
        joiner = "\tAND ";
    }
    // Excluded ids are used as given, without their descendants.
    if (!search.excluded_tag_ids.empty()) {
        append(sql, joiner, tagged("NOT IN", to_id_list(search.excluded_tag_ids), values));
    }
    return make_query(handle, std::move(sql), std::move(values));
}

kest::query_t build_user_tag_any_query(const kest::connection_handle& handle, const user_tag_search& search,
                                       const std::string& id_table) {
    // With fewer than two required tags, matching any is the same as matching all, so there are no
    // near misses.
    if (search.required_tag_ids.size() < 2) {
        return {};
    }
    std::string sql = select_candidates(id_table);
    dbl::cell_list values;
    // All tags and descendants go into a single list, so one match is enough, unlike in
    // build_user_tag_query.
    const id_list wanted = expand_tag_ids_with_descendants(handle, to_id_list(search.required_tag_ids));
    append(sql, "WHERE ", tagged("IN", wanted, values));
    if (!search.excluded_tag_ids.empty()) {
        append(sql, "AND ", tagged("NOT IN", to_id_list(search.excluded_tag_ids), values));
    }
    return make_query(handle, std::move(sql), std::move(values));
}

kest::query_t build_not_tagged_query(const kest::connection_handle& handle, const not_tagged_search& search,
                                     const std::string& id_table) {
    std::string sql = select_candidates(id_table);
    // Only the children directly below the namespace are gathered; the expansion further down adds
    // the deeper tags.
    id_list top_tags;
    for (const kest::tag& tag :
         kest::get_custom_tag_namespace(handle, search.namespace_name).get_children()) {
        top_tags.push_back(tag.get_id());
    }
    dbl::cell_list values;
    // In a namespace without tags every medium is untagged, so the candidates are then selected
    // without a condition.
    if (!top_tags.empty()) {
        append(
            sql,
            "\tWHERE id_table.id NOT IN (SELECT DISTINCT(media_id) FROM tag_to_media_table WHERE tag_id IN (",
            bind_id_list(values, expand_tag_ids_with_descendants(handle, top_tags), ", "), "))\n");
    }
    return make_query(handle, std::move(sql), std::move(values));
}

kest::query_t build_history_tag_query(const kest::connection_handle& handle, const history_tag_search& search,
                                      const std::string& id_table) {
    std::string sql = concat("SELECT DISTINCT ttm.media_id FROM tag_to_media_table as ttm\nINNER JOIN ",
                             checked_table_name(id_table), " as id_table ON ttm.media_id = id_table.id\n");
    dbl::cell_list values;
    // Without ids the join alone decides, and it keeps each candidate that has any row in
    // tag_to_media_table.
    if (!search.tag_ids.empty()) {
        append(sql, "WHERE tag_id IN (", bind_id_list(values, to_id_list(search.tag_ids), ", "), ")\n");
    }
    return make_query(handle, std::move(sql), std::move(values));
}

kest::query_t build_creation_usage_query(const kest::connection_handle& handle,
                                         const creation_usage_search& search, const std::string& id_table) {
    // Comes before the creation files are read, so a bad table name throws even when no media turn
    // out to be used.
    std::string sql = concat("SELECT id FROM ", checked_table_name(id_table));
    const id_list used = to_id_list(media_used_by(handle, search.creation_ids));
    // Avoids an IN with an empty list; the empty query stands for no result.
    if (used.empty()) {
        return {};
    }
    dbl::cell_list values;
    append(sql, " WHERE id IN (",
           bind_id_list(values, collapse_to_first_version_stack_media(handle, used), ","), ")");
    return make_query(handle, std::move(sql), std::move(values));
}

}  // namespace kest_util
