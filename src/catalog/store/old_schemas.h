#pragma once

#include <vector>

#include "database/database_connection.h"
#include "database/table_description.h"

// Schema versions 8 and 7, each as its difference from the next. The operations are those of schema_check.h.

namespace kest {

/// Version 9 without the time stamps of changes.
std::vector<dbl::table_description> define_catalog_tables_v8();
void ensure_catalog_schema_v8(const dbl::database_connection& database);
void check_catalog_version_v8(const dbl::database_connection& database);
void ensure_version_table_v8(const dbl::database_connection& database);

/// Version 8 without renditions, without change ids on media and tags, and without indexes on tags.
std::vector<dbl::table_description> define_catalog_tables_v7();
void ensure_catalog_schema_v7(const dbl::database_connection& database);
void check_catalog_version_v7(const dbl::database_connection& database);
void ensure_version_table_v7(const dbl::database_connection& database);

}  // namespace kest
