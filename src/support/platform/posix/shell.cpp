#include "support/platform/shell.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include <sys/stat.h>

#include "support/platform/posix/descriptor.h"
#include "support/platform/posix/system_path.h"
#include "support/platform/posix/xdg.h"
#include "support/text/concat.h"

// The recycle bin is the freedesktop.org trash.

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The absolute path of a folder entry, without links above it; empty when the path names no entry.
fs::path resolve_entry(const fs::path& path) {
    std::error_code error;
    const fs::path entry = fs::absolute(path.has_filename() ? path : path.parent_path(), error);
    const fs::path folder = fs::canonical(entry.parent_path(), error);
    return error || !entry.has_filename() ? fs::path() : folder / entry.filename();
}

bool lies_within(const fs::path& inner, const fs::path& outer) {
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

dev_t device_of(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_dev : 0;
}

/// The user's trash on the file system of the folder: the one at home, or else one at the top of the mount.
fs::path trash_for(fs::path folder) {
    const dev_t device = device_of(folder);
    if (const fs::path home = xdg::data_home(); xdg::ensure_folder(home) && device_of(home) == device) {
        return home / "Trash";
    }
    while (folder.has_relative_path() && device_of(folder.parent_path()) == device) {
        folder = folder.parent_path();
    }
    return folder / (".Trash-" + std::to_string(::getuid()));
}

/// False also when somebody else has put a folder or a link in the place of the trash.
bool prepare_trash(const fs::path& trash) {
    ::mkdir(trash.c_str(), S_IRWXU);
    struct stat status {};
    return ::lstat(trash.c_str(), &status) == 0 && status.st_uid == ::geteuid() &&
           xdg::ensure_folder(trash / "files") && xdg::ensure_folder(trash / "info");
}

std::string deletion_note(const fs::path& entry) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> date{};
    std::strftime(date.data(), date.size(), "%Y-%m-%dT%H:%M:%S", ::localtime_r(&now, &local));
    return lmg_util::concat("[Trash Info]\nPath=", percent_encode(entry.native(), "/-_.~"),
                            "\nDeletionDate=", date.data(), "\n");
}

bool move_to_trash(const fs::path& entry, const fs::path& trash) {
    for (int number = 1;; ++number) {
        std::string name = entry.filename();
        if (number > 1) {
            lmg_util::append(name, ".", std::to_string(number));
        }
        const fs::path place = trash / "files" / name;
        if (std::error_code error; fs::exists(fs::symlink_status(place, error))) {
            continue;
        }
        // Creating the note is what reserves the name.
        const fs::path note_path = trash / "info" / (name + ".trashinfo");
        const descriptor note(note_path, O_WRONLY | O_CREAT | O_EXCL);
        if (note.is_open()) {
            const bool moved =
                note.write(deletion_note(entry)) && std::rename(entry.c_str(), place.c_str()) == 0;
            if (!moved) {
                ::unlink(note_path.c_str());
            }
            return moved;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
}

}  // namespace

bool shell_copy_file(std::string_view from, std::string_view to) {
    const fs::path source = resolve_entry(system_path(from));
    fs::path target = resolve_entry(system_path(to));
    std::error_code error;
    if (fs::is_directory(target, error)) {
        target = fs::canonical(target, error) / source.filename();
    }
    if (source.empty() || target.empty() || lies_within(target, source)) {
        return false;
    }
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

bool recycle_file(std::string_view path) {
    const fs::path entry = resolve_entry(system_path(path));
    if (std::error_code error; !fs::exists(fs::symlink_status(entry, error))) {
        return false;
    }
    const fs::path trash = trash_for(entry.parent_path());
    return prepare_trash(trash) && move_to_trash(entry, trash);
}

}  // namespace platform
