#pragma once

#include <string>

namespace demo {

/// Creates a catalog file with a few albums and photos, two of them in a version stack.
void make_sample_catalog(const std::string& path);

}  // namespace demo
