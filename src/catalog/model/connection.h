#pragma once

#include <memory>
#include <string>

#include "catalog/store/connection_handle.h"

namespace kest {

enum class open_mode { create_if_missing = 0, must_exist = 1 };

/// Keeps a catalog file open. Destroying it closes every copy of its handle.
class connection {
public:
    /// A new or empty file becomes a catalog; with must_exist, no file is made. Only a regular file, links
    /// followed, is opened. Throws kest::file_nonexistant_error, kest::database_version_error or
    /// kest::database_corrupt_error; the engine's own dbl::database_busy_error and
    /// dbl::database_corrupt_error pass unchanged.
    connection(open_mode mode, const std::string& path);
    connection(const connection&) = delete;
    connection& operator=(const connection&) = delete;
    ~connection();

    const connection_handle& handle() const noexcept { return handle_; }

private:
    connection_handle handle_;
    std::unique_ptr<internal_connection> owner_;
};

// The two things that every catalog has. Each opens a transaction of its own when it must write.
void ensure_stack_namespace(const connection_handle& handle);
void ensure_database_relative_volume(const connection_handle& handle);

}  // namespace kest
