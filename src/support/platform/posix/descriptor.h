#pragma once

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// An open file, closed with its scope and not passed on to other programs.
class descriptor {
public:
    /// When the file does not open, errno says why.
    descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0666)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}

    descriptor(descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

    ~descriptor() {
        if (is_open()) {
            ::close(number_);
        }
    }

    bool is_open() const noexcept { return number_ >= 0; }
    int get() const noexcept { return number_; }

    /// Waits until the disk has all that was written.
    bool flush() const noexcept { return ::fsync(number_) == 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
            if (count <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int number_;
};

}  // namespace platform
