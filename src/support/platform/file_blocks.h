#pragma once

#include <string>
#include <string_view>

#include "support/platform/files.h"

namespace platform {

/// Adds a block that was read from a file to its bytes, as far as the extent goes. True when that ends it.
inline bool take_block(std::string& bytes, std::string_view block, read_extent extent) {
    const std::size_t line_feed = extent == read_extent::first_line ? block.find('\n') : block.npos;
    bytes.append(block.substr(0, line_feed == block.npos ? block.npos : line_feed + 1));
    return line_feed != block.npos;
}

}  // namespace platform
