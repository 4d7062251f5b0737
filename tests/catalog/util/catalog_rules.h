#pragma once

#include <string>
#include <vector>

#include "fixtures/sql.h"
#include "plain_catalog.h"

// What must hold of a catalog file after every commit. The file is read past our layers.

namespace fixtures {

/// The name of each rule that the stored rows break, with the id of an offender.
rows broken_rules(const std::string& path);

// Every media item, tag, link and stack member as one row each, sorted, so that the two can be compared.
rows stored_contents(const std::string& path);
rows contents_of(const plain_catalog& model);

/// The ids of the media, tags and stacks that a commit must stamp when it leads from one state to the other.
std::vector<long> changed_between(const plain_catalog& before, const plain_catalog& after);

}  // namespace fixtures
