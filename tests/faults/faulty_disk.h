#pragma once

#include <functional>

namespace faults {

/// A sync counts as a write.
enum class operation { read, write, lock };

/// While it lives, SQLite opens its files through a wrapper that calls `before` ahead of every operation. An
/// answer other than SQLITE_OK is reported in its place. Files that were opened in its time must be closed in
/// its time.
class faulty_disk {
public:
    explicit faulty_disk(std::function<int(operation)> before);
    faulty_disk(const faulty_disk&) = delete;
    faulty_disk& operator=(const faulty_disk&) = delete;
    ~faulty_disk();
};

}  // namespace faults
