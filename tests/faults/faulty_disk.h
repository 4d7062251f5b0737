#pragma once

#include <functional>

namespace faults {

/// While it lives, SQLite opens its files through a wrapper that asks `before_write` ahead of every write and
/// every sync. An answer other than SQLITE_OK is reported in place of the operation. Files that were opened
/// in its time must be closed in its time.
class faulty_disk {
public:
    explicit faulty_disk(std::function<int()> before_write);
    faulty_disk(const faulty_disk&) = delete;
    faulty_disk& operator=(const faulty_disk&) = delete;
    ~faulty_disk();
};

}  // namespace faults
