/*
 * Keeps one copy of each distinct text in a pool shared by the whole process, so that a name is
 * just an address. Constructors turn their input into a view, and the pool looks it up by content
 * under a lock, storing it only when it is new.
 */
#include "support/name.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <span>
#include <string_view>
#include <vector>

namespace {

class name_pool {
public:
    /// Without `copy`, a terminator follows the text.
    const char* intern(std::string_view text, bool copy) {
        const std::lock_guard lock(mutex_);
        auto known = names_.find(text);
        if (known == names_.end()) {
            // The set holds views, so the characters must stay where they are. A text already
            // known keeps its first address, whatever `copy` says.
            known = names_.insert(copy ? store(text) : text).first;
        }
        return known->data();
    }

private:
    static constexpr std::size_t chunk_size = 4096;

    /// Chunks start out zeroed, so the byte left after each text is its terminator.
    std::string_view store(std::string_view text) {
        const std::size_t size = text.size() + 1;
        if (unused_.size() < size) {
            // Growing the outer vector moves the chunks but not their characters, so earlier names
            // stay valid. A text longer than a chunk gets one of its own size.
            unused_ = chunks_.emplace_back(std::max(chunk_size, size));
        }
        const std::string_view stored(unused_.data(), text.copy(unused_.data(), text.size()));
        unused_ = unused_.subspan(size);
        return stored;
    }

    std::mutex mutex_;
    std::set<std::string_view> names_;
    std::vector<std::vector<char>> chunks_;
    std::span<char> unused_;
};

const char* intern(std::string_view text, bool copy) {
    static constexpr char empty_name[] = "";
    static name_pool pool;
    // Empty texts share one fixed address and never reach the pool.
    return text.empty() ? empty_name : pool.intern(text, copy);
}

std::string_view view_of(const char* text) {
    return text != nullptr ? text : std::string_view();
}

}  // namespace

name_t::name_t(const char* text) : text_(intern(view_of(text), true)) {}

name_t::name_t(const char* text, no_copy_t) : text_(intern(view_of(text), false)) {}

name_t::name_t(const char* data, std::size_t length) : text_(intern({data, length}, true)) {}
