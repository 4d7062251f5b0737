#pragma once

#include <memory>
#include <string>

#include "database/database_connection.h"

namespace dbl {

class sqlite_implementer;

enum class synchronous_mode { full = 0, normal = 1, off = 2 };
enum class temp_store { engine_default = 0, file = 1, memory = 2 };
enum class missing_file { created, refused };

/// Owns an open SQLite file, and is a connection to it. Destroying it rolls back what is open and closes
/// every copy of the connection.
class sqlite_database : public database_connection {
public:
    /// Throws dbl::internal_database_error when the file cannot be opened, is missing and must not be
    /// created, or is no regular file, links followed.
    explicit sqlite_database(const std::string& path, synchronous_mode mode = synchronous_mode::full,
                             missing_file missing = missing_file::created);
    ~sqlite_database();

    void set_cache_size(int pages);
    void set_temp_store(temp_store kind);

    /// The number of engine instructions between two calls of a cancel callback, 100 at first.
    /// Takes effect when a callback is next pushed onto an empty stack.
    void set_progress_interval(int instructions);

private:
    explicit sqlite_database(std::unique_ptr<sqlite_implementer> implementer);

    std::unique_ptr<sqlite_implementer> implementer_;
};

}  // namespace dbl
