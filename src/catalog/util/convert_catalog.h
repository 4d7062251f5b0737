#pragma once

#include <string>

namespace kest_util {

/// Converts the catalog file in place when it has schema version 8. Any other file, or none, is left alone.
void convert_version8_catalog(const std::string& path);

}  // namespace kest_util
