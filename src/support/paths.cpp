/*
 * Takes paths apart as plain text by looking for '/' from one end or the other. A path with
 * backslashes has to go through to_forward_slashes first, or its separators are not seen.
 */
#include "support/paths.h"

#include <algorithm>

namespace lmg_util {
namespace {

constexpr std::size_t none = std::string_view::npos;

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

/// The path up to the '/' at the position; empty when no '/' was found.
std::string cut_at(std::string_view path, std::size_t slash, bool keep_slash) {
    // Without the test for `none`, cutting before the slash would return the whole path.
    return slash == none ? std::string() : std::string(path.substr(0, keep_slash ? slash + 1 : slash));
}

}  // namespace

std::string to_forward_slashes(std::string_view path) {
    return replaced(path, '\\', '/');
}

std::string to_back_slashes(std::string_view path) {
    return replaced(path, '/', '\\');
}

std::string get_file_name(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == none ? path : path.substr(slash + 1));
}

std::string get_parent_path(std::string_view path, bool keep_slash) {
    return cut_at(path, path.rfind('/'), keep_slash);
}

std::string get_volume_root(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':') {
        return {path[0], ':', '/'};
    }
    // Starting at 2 skips the leading "/" or "//". In "//server/share/a" this finds the slash at
    // 8, and the next search finds the one at 14, which ends the share.
    const std::size_t slash = path.find('/', 2);
    if (is_network_path(path) && slash != none) {
        return cut_at(path, path.find('/', slash + 1), false);
    }
    return cut_at(path, slash, true);
}

}  // namespace lmg_util
