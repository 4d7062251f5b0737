// The input is a creation file, and also the data inside one.

#include "fuzzing.h"
#include "search/creations/creation_file.h"

namespace {

std::string file() {
    return fuzz::ground().sandbox.path("show.lmgss");
}

}  // namespace

std::vector<std::string> fuzz::start() {
    // The name has letters outside ASCII, so the first input already exercises its encoding.
    require(kest_util::write_creation_file(file(), "\xC3\x89t\xC3\xA9", {1, 2, 3}, {4, 5}),
            "a file can be written");
    return {fixtures::read_file(file())};
}

void fuzz::try_input(std::string_view input) {
    fixtures::write_file(file(), input);
    kest_util::creation_file read;
    bool was_read = false;
    succeeds([&] { was_read = kest_util::read_creation_file(file(), read.name, read.media_ids, read.data); });
    // The outputs start out empty, so a file that is refused must leave them empty.
    require(was_read || (read.name.empty() && read.media_ids.empty() && read.data.empty()),
            "a damaged file leaves the outputs alone");
    // An id takes four bytes in the file, so a count that is larger than the data must not be
    // believed: ten bytes can hold two ids and two bytes of data at most.
    require(read.media_ids.size() * 4 + read.data.size() <= input.size(),
            "nothing is read that is not there");

    std::uint32_t version = 0;
    std::size_t content_offset = 0;
    // Parses the same bytes without going through a file. The offset is checked even when parsing
    // fails, and its initial 0 passes.
    succeeds([&] {
        return kest_util::parse_creation_header({input.begin(), input.end()}, version, read.name,
                                                content_offset);
    });
    require(content_offset <= input.size(), "the content starts inside the data");
}
