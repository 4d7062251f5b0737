/*
 * Keeps the names of the catalog's tables in one place and offers a callable lookup for each. Each
 * get_ constant is a table_accessor that holds one of the names and passes it to get_table on the
 * connection it is called with. The accessors keep no connection and no table, so the same
 * constant works for every open catalog. The schema must have been ensured on a connection before
 * the lookups are used there.
 */
#pragma once

#include <string_view>

#include "database/table.h"

namespace kest {

namespace tables {
// The names are part of the file format. The raw SQL in schema_check.cpp spells some of them out,
// so a changed constant would no longer agree with those statements.
inline constexpr std::string_view version = "version_table";
inline constexpr std::string_view change = "change_table";
// The conversion from version 8 to 9 consists of adding this table and advancing the version.
inline constexpr std::string_view db_change_timestamp = "db_change_timestamp_table";
inline constexpr std::string_view volume = "volume_table";
// ensure_schema compares each table's name with this one to know when the master row can be
// inserted.
inline constexpr std::string_view rendition_description = "rendition_description_table";
inline constexpr std::string_view rendition_to_master = "rendition_to_master_table";
inline constexpr std::string_view media = "media_table";
inline constexpr std::string_view tag = "tag_table";
inline constexpr std::string_view tag_to_media = "tag_to_media_table";
// The upgrade derives an index name from this constant,
// media_stack_to_media_table_stack_clustered_index, and does the same for the version stacks.
inline constexpr std::string_view media_stack_to_media = "media_stack_to_media_table";
inline constexpr std::string_view version_stack_to_media = "version_stack_to_media_table";
inline constexpr std::string_view media_stack_sort = "media_stack_sort_table";
inline constexpr std::string_view version_stack_sort = "version_stack_sort_table";
inline constexpr std::string_view metadata_description = "metadata_description_table";
inline constexpr std::string_view metadata_string = "metadata_string_table";
inline constexpr std::string_view metadata_integer = "metadata_integer_table";
inline constexpr std::string_view metadata_decimal = "metadata_decimal_table";
inline constexpr std::string_view metadata_date_time = "metadata_date_time_table";
inline constexpr std::string_view metadata_blob = "metadata_blob_table";
inline constexpr std::string_view media_to_metadata = "media_to_metadata_table";
inline constexpr std::string_view tag_to_metadata = "tag_to_metadata_table";
}  // namespace tables

/// Finds one of the catalog's tables on a connection: `get_media_table(database)`.
/// Throws std::logic_error until the schema has been ensured there.
struct table_accessor {
    // This is a view, so the characters must outlive the accessor. The literals above last as long
    // as the program.
    std::string_view name;

    // It is const because the accessors below are constexpr objects. The name is looked up again
    // at each call.
    dbl::table operator()(const dbl::database_connection& database) const { return database.get_table(name); }
};

inline constexpr table_accessor get_version_table{tables::version};
inline constexpr table_accessor get_change_table{tables::change};
inline constexpr table_accessor get_db_change_timestamp_table{tables::db_change_timestamp};
inline constexpr table_accessor get_volume_table{tables::volume};
inline constexpr table_accessor get_rendition_description_table{tables::rendition_description};
inline constexpr table_accessor get_rendition_to_master_table{tables::rendition_to_master};
inline constexpr table_accessor get_media_table{tables::media};
inline constexpr table_accessor get_tag_table{tables::tag};
inline constexpr table_accessor get_tag_to_media_table{tables::tag_to_media};
inline constexpr table_accessor get_media_stack_to_media_table{tables::media_stack_to_media};
inline constexpr table_accessor get_version_stack_to_media_table{tables::version_stack_to_media};
inline constexpr table_accessor get_media_stack_sort_table{tables::media_stack_sort};
inline constexpr table_accessor get_version_stack_sort_table{tables::version_stack_sort};
inline constexpr table_accessor get_metadata_description_table{tables::metadata_description};
inline constexpr table_accessor get_metadata_string_table{tables::metadata_string};
inline constexpr table_accessor get_metadata_integer_table{tables::metadata_integer};
inline constexpr table_accessor get_metadata_decimal_table{tables::metadata_decimal};
inline constexpr table_accessor get_metadata_date_time_table{tables::metadata_date_time};
inline constexpr table_accessor get_metadata_blob_table{tables::metadata_blob};
inline constexpr table_accessor get_media_to_metadata_table{tables::media_to_metadata};
inline constexpr table_accessor get_tag_to_metadata_table{tables::tag_to_metadata};

}  // namespace kest
