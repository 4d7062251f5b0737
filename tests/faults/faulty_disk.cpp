#include "faults/faulty_disk.h"

#include <map>

#include <sqlite3.h>

namespace faults {
namespace {

/// A file's own methods, with four of them replaced.
struct wrapped_methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

std::function<int(operation)> ask;
std::map<const sqlite3_io_methods*, wrapped_methods> wrappers;

/// Asks, and then calls the file's own method.
template <operation Kind, auto Method, class... Arguments>
int pass_on(sqlite3_file* file, Arguments... arguments) {
    const int code = ask(Kind);
    const sqlite3_io_methods* real = static_cast<const wrapped_methods*>(file->pMethods)->real;
    return code != SQLITE_OK ? code : (real->*Method)(file, arguments...);
}

/// The system's cache outlives a killed process, so there is no need to wait for the disk.
int sync(sqlite3_file* /*file*/, int /*flags*/) {
    return ask(operation::write);
}

int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* granted_flags) {
    sqlite3_vfs& real_vfs = fixtures::vfs_override::real();
    const int code = real_vfs.xOpen(&real_vfs, name, file, flags, granted_flags);
    if (const sqlite3_io_methods* real = file->pMethods) {
        wrapped_methods& methods = wrappers.try_emplace(real, wrapped_methods{*real, real}).first->second;
        methods.xRead = pass_on<operation::read, &sqlite3_io_methods::xRead>;
        methods.xWrite = pass_on<operation::write, &sqlite3_io_methods::xWrite>;
        methods.xLock = pass_on<operation::lock, &sqlite3_io_methods::xLock>;
        methods.xSync = sync;
        file->pMethods = &methods;
    }
    return code;
}

}  // namespace

faulty_disk::faulty_disk(std::function<int(operation)> before) : vfs_(open) {
    ask = std::move(before);
}

}  // namespace faults
