#include "support/platform/single_instance.h"

#include <map>

#include <sys/file.h>

#include "support/platform/posix/descriptor.h"
#include "support/platform/posix/system_path.h"
#include "support/platform/posix/xdg.h"

namespace platform {

// A lock belongs to one opening of its file, so another thread meets it just as another process does.
bool is_other_instance_running(std::string_view name, std::string_view /*window_class*/, bool /*activate*/) {
    thread_local std::map<std::filesystem::path, descriptor> held_locks;

    const std::filesystem::path folder = xdg::runtime();
    const std::filesystem::path path = folder / ("kova-" + percent_encode(name, "-_") + ".lock");
    if (held_locks.contains(path)) {
        return false;
    }
    if (!xdg::ensure_folder(folder)) {
        return true;
    }
    descriptor lock(path, O_RDWR | O_CREAT);
    if (!lock.is_open() || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        return true;
    }
    held_locks.emplace(path, std::move(lock));
    return false;
}

}  // namespace platform
