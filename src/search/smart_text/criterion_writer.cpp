#include "search/smart_text/criterion_writer.h"

#include "catalog/model/search_index.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/special_tags.h"
#include "search/sql/local_days.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

namespace kest_util {
namespace {

using lmg_util::append;
using lmg_util::concat;

struct field_description {
    std::string_view parameter;
    std::string_view identifier;
};

/// In the order of metadata_field.
constexpr field_description fields[] = {
    {":caption", identifiers::image_description},
    {":make", identifiers::make},
    {":model", identifiers::model},
    {":author", identifiers::creator},
    {":notes", identifiers::album_notes},
};

constexpr std::string_view no_media = " ()";
constexpr std::string_view select_media_where = " ( SELECT media_table.id FROM media_table\n\tWHERE ";

std::string select_by_value(std::string_view description_test, std::string_view pattern) {
    return concat(
        " (SELECT DISTINCT m2md.media_id FROM media_to_metadata_table as m2md"
        " INNER JOIN metadata_string_table as md ON md.id = m2md.metadata_id AND md.description_id ",
        description_test, " AND (md.value LIKE ", pattern, "))\n");
}

}  // namespace

std::string criterion_writer::select_matches(const text_search_criteria& criteria, std::size_t token_index) {
    suffix_ = std::to_string(token_index);
    std::string sql(no_media);
    with_criteria_class(criteria.kind,
                        [&]<class Criteria>(const Criteria&) { sql = select(criteria.get<Criteria>()); });
    return sql;
}

std::string criterion_writer::select(const tag_criteria& tag) {
    kest::query_t named(handle_);
    named.bind(":tag", "user%").bind(":collection", "collection%");
    named.set_sql(
        concat("SELECT tag_table.id FROM tag_table WHERE (("
               " tag_table.type_name LIKE :tag OR tag_table.type_name LIKE :collection) AND "
               " tag_table.name LIKE ",
               bind_contains(named, ":tagname_", tag.text), ")\n"));
    std::string list;
    for (const long id : expand_tag_ids_with_descendants(handle_, named.ids())) {
        append(list, list.empty() ? "" : " , ",
               bind_id(query_, concat(":tag_id", std::to_string(tags_bound_++), suffix_), id));
    }
    return list.empty() ? std::string(no_media)
                        : concat(" (SELECT media_id FROM tag_to_media_table WHERE tag_id IN (", list, "))\n");
}

std::string criterion_writer::select(const file_criteria& file) {
    return concat(" (SELECT media_table.id from media_table WHERE (filename_search_index LIKE ",
                  bind_contains(query_, ":filename_", kest::to_search_index(file.text)), "))\n");
}

std::string criterion_writer::select(const metadata_criteria& metadata) {
    const auto index = static_cast<std::size_t>(metadata.field);
    if (index >= std::size(fields)) {
        return std::string(no_media);
    }
    const auto& [parameter, identifier] = fields[index];
    return select_by_value(
        "= " + bind_description(handle_, query_, ":metadata_desc_id" + suffix_, identifier),
        bind_contains(query_, concat(parameter, "name_"), metadata.text));
}

std::string criterion_writer::select(const date_criteria& date) {
    return concat(select_media_where, " ", within(date), ")");
}

std::string criterion_writer::select(const all_criteria& all) {
    std::string sql(select_media_where);
    if (all.is_date) {
        append(sql, " (", within(all.date), ")");
    } else {
        if (const std::string tagged = select(all.tag); tagged != no_media) {
            append(sql, " media_table.id IN", tagged, " OR ");
        }
        append(sql, "  media_table.id in", select(all.file), " OR ");
        append(sql, "  media_table.id in", select_any_field(all.metadata.text));
    }
    return sql + " ) \n";
}

std::string criterion_writer::select_any_field(std::string_view text) {
    std::string list;
    for (const auto& [parameter, identifier] : fields) {
        append(list, list.empty() ? "" : ", ",
               bind_description(handle_, query_, std::string(parameter), identifier));
    }
    return select_by_value(concat(" IN (", list, ")"), bind_contains(query_, ":captionname_", text));
}

std::string criterion_writer::within(const date_criteria& date) {
    return dated_between(bind_unique(query_, ":start_date_value_" + suffix_, utc_value(date.begin)),
                         bind_unique(query_, ":end_date_value_" + suffix_, utc_value(date.end)));
}

std::string criterion_writer::bind_contains(dbl::query& query, std::string_view prefix,
                                            std::string_view text) const {
    const contains_pattern contains(text);
    return concat(bind_unique(query, concat(prefix, suffix_), contains.pattern), contains.escape_clause);
}

}  // namespace kest_util
