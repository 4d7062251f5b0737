#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The registry: a tree of keys, separated by '\', that hold typed values. Names ignore case.
// Access masks and result codes have the numbers of Windows on every system.

namespace platform {

enum class registry_root { classes_root, current_user, local_machine };

enum class registry_type { string = 1, binary = 3, dword = 4 };

namespace registry_access {
constexpr std::uint32_t query_value = 0x1;
constexpr std::uint32_t set_value = 0x2;
constexpr std::uint32_t create_sub_key = 0x4;
}  // namespace registry_access

namespace registry_result {
constexpr int success = 0;
constexpr int not_found = 2;
constexpr int access_denied = 5;
constexpr int invalid_handle = 6;
constexpr int more_data = 234;
constexpr int cannot_read = 1012;
constexpr int cannot_write = 1013;
}  // namespace registry_result

/// An open key, closed when it is destroyed. Every operation returns a result code.
class registry_key {
public:
    registry_key() = default;
    registry_key(const registry_key&) = delete;
    registry_key& operator=(const registry_key&) = delete;
    virtual ~registry_key() = default;

    /// Reads a value of any type. The bytes mean nothing after a failure.
    virtual int read(const std::wstring& name, std::string& bytes) const = 0;
    virtual int write(const std::wstring& name, registry_type type, std::string_view bytes) = 0;
    virtual int delete_value(const std::wstring& name) = 0;

    /// Deletes a sub-key with its values, unless it has sub-keys of its own.
    virtual int delete_subkey(const std::wstring& name) = 0;

    /// Closes the key ahead of its destruction, which is all that may follow.
    virtual int close() = 0;
};

/// Null when the key cannot be opened. With `create`, a missing key is made along with those above it.
std::unique_ptr<registry_key> open_registry_key(registry_root root, const std::wstring& path,
                                                std::uint32_t access, bool create);

}  // namespace platform
