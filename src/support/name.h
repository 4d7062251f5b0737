#pragma once

#include <compare>
#include <cstddef>
#include <functional>

/// An interned name: equal texts share one address, so names compare and hash as pointers do, in an order
/// that has nothing to do with their texts. Names may be made on any thread and last until unload.
class name_t {
public:
    /// Says that a text lasts as long as the process, so that it need not be copied.
    struct no_copy_t {};
    static constexpr no_copy_t no_copy{};

    /// A null pointer gives the empty name.
    explicit name_t(const char* text);
    name_t(const char* text, no_copy_t);

    /// The name of exactly these bytes, which need no terminator.
    name_t(const char* data, std::size_t length);

    const char* c_str() const noexcept { return text_; }

    bool operator==(const name_t&) const = default;

    std::strong_ordering operator<=>(const name_t& other) const noexcept {
        return std::compare_three_way()(text_, other.text_);
    }

private:
    const char* text_;
};

template <>
struct std::hash<name_t> {
    std::size_t operator()(const name_t& name) const noexcept { return hash<const char*>()(name.c_str()); }
};
