#include "support/platform/files.h"

#include <array>
#include <cstdio>

#include <sys/stat.h>

#include "support/platform/file_blocks.h"
#include "support/platform/file_system.h"
#include "support/platform/path_text.h"
#include "support/platform/posix/descriptor.h"
#include "support/platform/posix/system_path.h"
#include "support/platform/uuid.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using file_status = struct stat;

/// What is known of the file that a draft is to replace: all zero where there is none. Nothing where it must
/// stay: it is no regular file, or it is protected from writing, and a rename would heed neither.
std::optional<file_status> replaceable_file(const fs::path& target) {
    file_status status{};
    if (::stat(target.c_str(), &status) != 0) {
        return means_missing(errno) ? std::optional(file_status{}) : std::nullopt;
    }
    return S_ISREG(status.st_mode) && ::access(target.c_str(), W_OK) == 0 ? std::optional(status)
                                                                          : std::nullopt;
}

/// Where a rename puts a file without moving a link on the way: links followed, the last one too where it
/// leads to nothing. Empty where they go round in a circle, or on past what the system follows.
fs::path end_of_links(const fs::path& path) {
    constexpr int most_links = 40;
    std::error_code error;
    std::error_code ignored;  // a missing file is no link
    fs::path target = fs::weakly_canonical(path, error);
    for (int links = 0; !error && fs::is_symlink(target, ignored); ++links) {
        const fs::path leads_to = fs::read_symlink(target, error);
        if (error || links == most_links) {
            return {};
        }
        target = fs::weakly_canonical(target.parent_path() / leads_to, error);
    }
    return error ? fs::path() : target;
}

}  // namespace

std::optional<std::string> native_path(std::string_view path) {
    return is_usable_path(path) ? std::optional(system_path(path)) : std::nullopt;
}

file_contents read_file(std::string_view path, read_extent extent) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const descriptor file(native_path(path).value_or(""), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.is_open()) {
        return {means_missing(errno) ? read_status::missing : read_status::unreadable};
    }
    // A pipe or a device may end before its writer has begun, or never.
    if (look_at_open_file(file.get()).found != file_look::kind::regular_file) {
        return {read_status::unreadable};
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), block.data(), block.size()))) {
        if (count < 0) {
            return {read_status::unreadable};
        }
        if (take_block(bytes, {block.data(), static_cast<std::size_t>(count)}, extent)) {
            break;
        }
    }
    return {read_status::read, std::move(bytes)};
}

bool create_folder(std::string_view path) {
    return ::mkdir(native_path(path).value_or("").c_str(), ACCESSPERMS) == 0;
}

bool replace_file(std::string_view path, std::string_view bytes) {
    // A symbolic link stays, and the file that it leads to is replaced.
    const fs::path target = end_of_links(native_path(path).value_or(""));
    const auto replaced = target.has_filename() ? replaceable_file(target) : std::nullopt;
    if (!replaced) {
        return false;
    }
    const fs::path draft_path = target.parent_path() / (guid_to_string(create_guid()) + ".tmp");
    const descriptor draft(draft_path, O_WRONLY | O_CREAT | O_EXCL);
    if (!draft.is_open()) {
        return false;
    }
    if (replaced->st_mode != 0) {
        ::fchmod(draft.get(), replaced->st_mode & ACCESSPERMS);  // not every file system keeps permissions
    }
    if (!draft.write(bytes) || !draft.flush() || std::rename(draft_path.c_str(), target.c_str()) != 0) {
        ::unlink(draft_path.c_str());
        return false;
    }
    descriptor(target.parent_path() / ".", O_RDONLY).flush();
    return true;
}

}  // namespace platform
