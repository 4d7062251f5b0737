#pragma once

#include <string>
#include <string_view>

#include "catalog/store/connection_handle.h"

namespace KOVA {

/// Appends the document with the catalog's tree of albums and the options from below `catalog_folder`.
/// Commits one catalog transaction first. Throws, with the document unfinished, when the catalog has no album
/// namespace or cannot be read.
void append_settings_xml(const kest::connection_handle& catalog, std::string_view catalog_folder,
                         std::string& xml);

}  // namespace KOVA
