#pragma once

#include <functional>

#include "fixtures/vfs_override.h"

namespace faults {

/// A sync counts as a write.
enum class operation { read, write, lock };

/// While it lives, SQLite opens its files through a wrapper that calls `before` ahead of every operation. An
/// answer other than SQLITE_OK is reported in its place. Files that were opened in its time must be closed in
/// its time.
class faulty_disk {
public:
    explicit faulty_disk(std::function<int(operation)> before);

private:
    fixtures::vfs_override vfs_;
};

}  // namespace faults
