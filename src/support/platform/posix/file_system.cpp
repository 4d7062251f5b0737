#include "support/platform/file_system.h"

#include <cstdio>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

#include "support/platform/files.h"
#include "support/platform/posix/descriptor.h"
#include "support/platform/posix/system_path.h"
#include "support/text/concat.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Like rename, with errno EEXIST when the target exists.
bool rename_to_free_name(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Some file systems cannot test and rename in one step.
    struct stat status {};
    return errno == EINVAL && ::lstat(to.c_str(), &status) != 0 && std::rename(from.c_str(), to.c_str()) == 0;
}

file_look look_of(const struct stat& status) {
    return S_ISREG(status.st_mode) ? file_look{file_look::kind::regular_file, status.st_dev, status.st_ino,
                                               static_cast<std::uint64_t>(status.st_size)}
                                   : file_look{};
}

}  // namespace

bool path_exists(std::string_view path) {
    return is_accessible(path) || !means_missing(errno);
}

bool folder_exists(std::string_view folder) {
    return path_exists(lmg_util::concat(folder, "/"));
}

bool is_accessible(std::string_view path) {
    return ::access(system_path(path).c_str(), F_OK) == 0;
}

file_look look_at(std::string_view path) {
    struct stat status {};
    if (::stat(system_path(path).c_str(), &status) != 0) {
        return {means_missing(errno) ? file_look::kind::nothing : file_look::kind::other};
    }
    return look_of(status);
}

file_look look_at_open_file(std::intptr_t handle) {
    struct stat status {};
    return ::fstat(static_cast<int>(handle), &status) == 0 ? look_of(status) : file_look{};
}

std::vector<std::string> list_folder(std::string_view folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(system_path(folder).c_str()), ::closedir);
    std::vector<std::string> names;
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        if (std::string name = entry->d_name; native_path(name) == name) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

name_state probe_file_name(std::string_view path) {
    const fs::path file = system_path(path);
    if (!descriptor(file, O_RDWR | O_CREAT | O_EXCL).is_open()) {
        return errno == EEXIST ? name_state::taken : name_state::unusable;
    }
    ::unlink(file.c_str());
    return name_state::free;
}

bool copy_file(std::string_view from, std::string_view to) {
    const fs::path source = system_path(from);
    const fs::path target = system_path(to);
    // Claiming the name first makes it certain that the file removed after a failure is our own.
    if (!descriptor(target, O_WRONLY | O_CREAT | O_EXCL).is_open()) {
        return false;
    }
    std::error_code error;
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error)) {
        fs::remove(target, error);
        return false;
    }
    if (const auto modified = fs::last_write_time(source, error); !error) {
        fs::last_write_time(target, modified, error);
    }
    return true;
}

bool move_file(std::string_view from, std::string_view to) {
    const std::string source = system_path(from);
    const std::string target = system_path(to);
    if (rename_to_free_name(source, target)) {
        return true;
    }
    if (errno != EXDEV || !copy_file(from, to)) {
        return false;
    }
    if (descriptor(target, O_RDONLY).flush() && ::unlink(source.c_str()) == 0) {
        return true;
    }
    ::unlink(target.c_str());
    return false;
}

}  // namespace platform
