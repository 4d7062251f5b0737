#pragma once

#include <vector>

#include "database/table_description.h"

// The catalog's schema, version 9. Other programs read and write the same files: a change here is a change of
// the file format.

namespace kest {

inline constexpr int current_schema_version = 9;

/// Every table, in the order of creation.
std::vector<dbl::table_description> define_catalog_tables();

dbl::table_description define_version_table();
dbl::table_description define_change_table();
dbl::table_description define_db_change_timestamp_table();
dbl::table_description define_volume_table();
dbl::table_description define_rendition_description_table();
dbl::table_description define_rendition_to_master_table();
dbl::table_description define_media_table();
dbl::table_description define_tag_table();
dbl::table_description define_tag_to_media_table();
dbl::table_description define_media_stack_to_media_table();
dbl::table_description define_version_stack_to_media_table();
dbl::table_description define_media_stack_sort_table();
dbl::table_description define_version_stack_sort_table();
dbl::table_description define_metadata_description_table();
dbl::table_description define_metadata_string_table();
dbl::table_description define_metadata_integer_table();
dbl::table_description define_metadata_decimal_table();
dbl::table_description define_metadata_date_time_table();
dbl::table_description define_metadata_blob_table();
dbl::table_description define_media_to_metadata_table();
dbl::table_description define_tag_to_metadata_table();

}  // namespace kest
