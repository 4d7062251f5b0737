#include "support/platform/volumes.h"

#include <charconv>
#include <filesystem>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include "support/platform/files.h"
#include "support/platform/posix/system_path.h"
#include "support/text/concat.h"

namespace platform {
namespace {

bool is_removable(dev_t device) {
    const std::string folder = lmg_util::concat("/sys/dev/block/", std::to_string(major(device)), ":",
                                                std::to_string(minor(device)));
    // A partition has no flag of its own; the disk above it has.
    return read_file(folder + "/removable").bytes.starts_with('1') ||
           read_file(folder + "/../removable").bytes.starts_with('1');
}

/// The name of a device link spells some bytes as "\x20".
std::string unescape_label(std::string label) {
    constexpr std::size_t escape_length = 4;
    for (std::size_t at = 0; at + escape_length <= label.size(); ++at) {
        if (unsigned char byte = 0; label.compare(at, 2, "\\x") == 0) {
            std::from_chars(label.data() + at + 2, label.data() + at + escape_length, byte, 16);
            label.replace(at, escape_length, 1, static_cast<char>(byte));
        }
    }
    return label;
}

std::string label_of(dev_t device) {
    std::error_code error;
    for (std::filesystem::directory_iterator link("/dev/disk/by-label", error), end; link != end;
         link.increment(error)) {
        if (struct stat status{}; ::stat(link->path().c_str(), &status) == 0 && status.st_rdev == device) {
            return unescape_label(link->path().filename());
        }
    }
    return {};
}

}  // namespace

drive_type drive_type_of(std::string_view root) {
    const std::string path = system_path(root);
    struct stat status {};
    struct statfs volume {};
    if (::stat(path.c_str(), &status) != 0 || ::statfs(path.c_str(), &volume) != 0) {
        return drive_type::unknown;
    }
    switch (static_cast<std::uint32_t>(volume.f_type)) {
        case NFS_SUPER_MAGIC:
        case CIFS_SUPER_MAGIC:
        case SMB2_SUPER_MAGIC:
            return drive_type::remote;
        case ISOFS_SUPER_MAGIC:
        case UDF_SUPER_MAGIC:
            return drive_type::cd_rom;
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
            return drive_type::ram_disk;
        default:
            return is_removable(status.st_dev) ? drive_type::removable : drive_type::fixed;
    }
}

std::optional<volume_identity> identify_volume(std::string_view root, bool /*show_errors*/) {
    const std::string path = system_path(root);
    struct stat status {};
    struct statvfs volume {};
    if (::stat(path.c_str(), &status) != 0 || ::statvfs(path.c_str(), &volume) != 0) {
        return std::nullopt;
    }
    // The device number may change with the next mount, so it serves only where there is nothing better.
    const std::uint64_t id = volume.f_fsid != 0 ? volume.f_fsid : status.st_dev;
    return volume_identity{label_of(status.st_dev), static_cast<std::uint32_t>(id ^ (id >> 32))};
}

/// Shares are mounted into the one tree here, so no drive stands for one.
std::optional<std::string> network_share_of(std::string_view /*drive*/) {
    return std::nullopt;
}

}  // namespace platform
