#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fixtures/sandbox.h"
#include "sample_catalog.h"

namespace fuzz {

// Each target defines these two.

/// Called once. Returns the inputs to start from.
std::vector<std::string> start();

/// A crash, a sanitizer's report, an exception or a failed `require` is a finding.
void try_input(std::string_view input);

void require(bool promise, const char* what);

/// Does the work, of which any std::exception is a fair outcome. False after one.
template <class Work>
bool succeeds(const Work& work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A small catalog with something of every kind, which is also the sync catalog.
struct playground {
    playground();

    fixtures::sandbox sandbox;
    std::string file = sandbox.path("catalog.lmg7db");
    bench::landmarks known;
    std::string bytes;  ///< of the file as it was made
};

playground& ground();

}  // namespace fuzz
