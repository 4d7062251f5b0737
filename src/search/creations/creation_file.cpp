/*
 * Stores a creation as one big-endian stream (name, id count, ids, data blob) and loads it back in
 * the same order. Reading collects everything in locals and checks the stream once before it
 * touches the outputs. The data blob starts with a header of its own, which parse_creation_header
 * decodes separately to find where the content begins.
 */
#include "search/creations/creation_file.h"

#include <algorithm>
#include <sstream>

#include "search/creations/big_endian.h"
#include "support/platform/files.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace kest_util {
namespace {

constexpr std::uint32_t header_magic = 0xDEADBEEF;
constexpr std::uint32_t first_version_with_header = 122;
constexpr std::uint32_t first_version_with_longer_header = 126;

std::uint32_t read_unsigned(std::istream& in) {
    return static_cast<std::uint32_t>(read_int32_be(in));
}

}  // namespace

bool write_creation_file(std::string_view path, std::string_view name, const std::vector<int>& media_ids,
                         const dbl::blob& data) {
    std::ostringstream out;
    write_wstring_be(out, utf8_to_utf16(name));
    write_int32_be(out, static_cast<std::int32_t>(media_ids.size()));
    for (const int id : media_ids) {
        // Each id takes eight bytes in the file though it is an int in memory; the reader narrows
        // it back.
        write_int64_be(out, id);
    }
    write_blob(out, data);
    // The bytes are built in memory first, so a stream that failed never gets as far as replacing
    // the file.
    return out && platform::replace_file(path, out.view());
}

bool read_creation_file(std::string_view path, std::string& name, std::vector<int>& media_ids,
                        dbl::blob& data) {
    std::istringstream in(platform::read_file(path).bytes);
    const std::wstring stored_name = read_wstring_be(in);
    std::vector<int> stored_ids;
    // Testing `in` on each round ends the loop at the first failed read, so a damaged count of
    // some billions does not run to its end.
    for (std::uint32_t left = read_unsigned(in); in && left > 0; --left) {
        stored_ids.push_back(static_cast<int>(read_int64_be(in)));
    }
    dbl::blob stored_data = read_blob(in);
    // One check covers the reads above, as a failed stream stays failed until it is cleared.
    if (!in) {
        return false;
    }
    // The name comes first because its conversion can throw, and the other outputs are then still
    // untouched.
    name = utf16_to_utf8(stored_name);
    media_ids.insert(media_ids.end(), stored_ids.begin(), stored_ids.end());
    data = std::move(stored_data);
    return true;
}

bool parse_creation_header(const dbl::blob& data, std::uint32_t& version, std::string& name,
                           std::size_t& content_offset) {
    std::istringstream in(std::string(data.begin(), data.end()));
    const std::uint32_t stored_version = read_unsigned(in);
    // Version 121 returns before the second number is read. Version 130 without the magic number
    // also fails, but both set `version`. Data too short for these reads leaves it alone.
    if (stored_version < first_version_with_header || read_unsigned(in) != header_magic) {
        if (in) {
            version = stored_version;
        }
        return false;
    }
    // Versions 122 to 125 have 8 bytes before the name, later ones 9.
    in.ignore(stored_version < first_version_with_longer_header ? 8 : 9);
    const std::wstring stored_name = read_wstring_be(in);
    // Read only to step over it: the content starts behind this number.
    read_int32_be(in);
    if (!in) {
        return false;
    }
    name = utf16_to_utf8(stored_name);
    version = stored_version;
    // tellg gives -1 on a failed stream, so this has to stay below the check.
    content_offset = static_cast<std::size_t>(in.tellg());
    return true;
}

std::string creation_file_path(std::string_view base_folder, std::string_view name,
                               std::string_view mime_type) {
    if (mime_type != gallery_mime_type && mime_type != slide_show_mime_type) {
        return {};
    }
    constexpr std::string_view reserved = "\\/?*|";
    std::string safe_name(name);
    // A gallery named "a/b" below "x/" becomes "x/projects/a_b.zpr".
    std::ranges::replace_if(
        safe_name, [&](char each) { return reserved.find(each) != std::string_view::npos; }, '_');
    return lmg_util::concat(base_folder, "projects/", safe_name, ".",
                            mime_type == gallery_mime_type ? "zpr" : "lmgss");
}

}  // namespace kest_util
