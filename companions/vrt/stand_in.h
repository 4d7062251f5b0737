#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vrt/vrt.h"

#if !defined(_WIN32)
#define VRT_API __attribute__((visibility("default")))
#elif defined(vrt_EXPORTS)
#define VRT_API __declspec(dllexport)
#else
#define VRT_API __declspec(dllimport)
#endif

// Steers the stand-in for the membership library. A program that links it steers the very copy that kova then
// loads by name.

namespace VRT::stand_in {

using dictionary = std::vector<std::pair<Code, std::string>>;

/// All that the stand-in knows. It must not change while an object that was handed out is alive.
struct state {
    // What the operations return. The entry point stores its interface also when it fails.
    Result entry_point_result = success;
    Result auth_result = success;
    Result list_result = success;
    Result time_result = success;

    /// An album without a dictionary is listed as a value that is no map.
    std::vector<std::optional<dictionary>> albums{};

    /// Without one, GetStorageInfo fails.
    std::optional<dictionary> storage{};
    std::string server_time = "2008-03-05T07:04:09Z";

    // What the stand-in has seen.
    std::string ticket{};
    int live_objects = 0;
};

/// Free to read and change. `current() = {}` starts afresh.
VRT_API state& current();

}  // namespace VRT::stand_in
