#pragma once

#include <string>
#include <vector>

#include "catalog/store/schema.h"
#include "database/query.h"

namespace kest {

/// Registers the catalog's tables with the connection, creating those that are missing, in a transaction of
/// its own that takes no change id. Throws kest::database_version_error, and leaves the file as it was, when
/// that holds another version or another program's database.
void ensure_catalog_schema(const dbl::database_connection& database);

/// The same for any version of the schema. `tables` starts with the version table.
void ensure_schema(const dbl::database_connection& database, int version,
                   const std::vector<dbl::table_description>& tables);

/// Registers the table as it is, or creates it when it is missing.
void register_table(const dbl::database_connection& database, const dbl::table_description& description);

/// Stores the version in an empty version table; throws kest::database_version_error when it holds another.
void check_catalog_version(const dbl::database_connection& database, int version = current_schema_version);

void ensure_master_rendition_row(const dbl::database_connection& database);

/// Registers or creates the version table, in a transaction of its own.
void ensure_version_table(const dbl::database_connection& database);

dbl::query select_version(const dbl::database_connection& database);

enum class version_status { current = 0, newer = 1, upgradable = 2, too_old = 3, unreadable = 4 };

struct catalog_version_info {
    version_status status = version_status::unreadable;
    int version = 0;

    bool operator==(const catalog_version_info&) const = default;
};

/// Reads a file's version without opening it as a catalog. Creates the file and its version table when they
/// are missing.
catalog_version_info get_catalog_version_info(const std::string& path);

}  // namespace kest
