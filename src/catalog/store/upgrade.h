#pragma once

#include <string>

#include "database/database_connection.h"

// Converting an older catalog in place. At every commit on the way the file is a catalog of version 7, 8 or
// 9, so a conversion that was cut short can be run again. Every failure, a file of any other version
// included, is the std::runtime_error "conversion failed". The progress callback is never called.

namespace kest {

/// Opens the file and brings it to version 9. An error of opening it passes unchanged.
void convert_catalog(const std::string& path, const dbl::progress_callback& progress);

void upgrade_catalog(const dbl::database_connection& database, const dbl::progress_callback& progress);

/// Gives every media item and tag the current change id, and makes every media item a master.
void upgrade_catalog_7_to_8(const dbl::database_connection& database, const dbl::progress_callback& progress);

/// Recreates the index by stack of both member tables. Opens no transaction.
void rebuild_stack_indexes(const dbl::database_connection& database);

}  // namespace kest
