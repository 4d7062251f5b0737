#pragma once

#include <memory>
#include <string>

#include "catalog/model/connection.h"

// The catalog that sync works on. An export opens it for the length of its call.

namespace KOVA {

/// Without a sync catalog it is the empty path, which names no file.
std::string sync_catalog_file();

/// False when the sync library refuses the folder.
bool change_sync_catalog(const std::string& folder);

/// Null when the catalog is missing or cannot be opened, for whatever reason.
std::unique_ptr<kest::connection> try_open_sync_catalog() noexcept;

}  // namespace KOVA
