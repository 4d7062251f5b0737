#include "faults/faulty_disk.h"

#include <map>

#include <sqlite3.h>

namespace faults {
namespace {

/// A file's own methods, with two of them replaced.
struct wrapped_methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

std::function<int()> ask;
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs wrapped_vfs;
std::map<const sqlite3_io_methods*, wrapped_methods> wrappers;

int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    const int code = ask();
    return code != SQLITE_OK
               ? code
               : static_cast<const wrapped_methods*>(file->pMethods)->real->xWrite(file, data, size, offset);
}

/// The system's cache outlives a killed process, so there is no need to wait for the disk.
int sync(sqlite3_file* /*file*/, int /*flags*/) {
    return ask();
}

int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* granted_flags) {
    const int code = real_vfs->xOpen(real_vfs, name, file, flags, granted_flags);
    if (const sqlite3_io_methods* real = file->pMethods) {
        wrapped_methods& methods = wrappers.try_emplace(real, wrapped_methods{*real, real}).first->second;
        methods.xWrite = write;
        methods.xSync = sync;
        file->pMethods = &methods;
    }
    return code;
}

}  // namespace

faulty_disk::faulty_disk(std::function<int()> before_write) {
    ask = std::move(before_write);
    real_vfs = sqlite3_vfs_find(nullptr);
    wrapped_vfs = *real_vfs;
    wrapped_vfs.zName = "faulty";
    wrapped_vfs.xOpen = open;
    sqlite3_vfs_register(&wrapped_vfs, /*makeDflt=*/1);
}

faulty_disk::~faulty_disk() {
    sqlite3_vfs_unregister(&wrapped_vfs);
    sqlite3_vfs_register(real_vfs, /*makeDflt=*/1);
}

}  // namespace faults
