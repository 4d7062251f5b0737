#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/platform/registry.h"

namespace lmg_util {

/// One registry key, held open until it is closed or destroyed. Failure is told by a fallback, by false or by
/// a system result code (0 is success), and every operation on a key that is not open fails.
/// Where a getter is given `error`, that receives the result code.
class reg_key_t {
public:
    using root = platform::registry_root;

    static constexpr std::uint32_t key_read = 0x20019;
    static constexpr std::uint32_t key_write = 0x20006;

    reg_key_t(root parent, std::wstring path, std::uint32_t access, bool open_now);
    virtual ~reg_key_t() = default;

    static reg_key_t in_classes_root(std::wstring path, std::uint32_t access, bool open_now);
    static reg_key_t in_current_user(std::wstring path, std::uint32_t access, bool open_now);
    static reg_key_t in_local_machine(std::wstring path, std::uint32_t access, bool open_now);

    /// Opens the key. A missing one is created when the access asked for allows writing.
    void open();
    int close();

    /// The getters do not look at the type that a value was stored with.
    std::uint32_t get_dword(const std::wstring& name, std::uint32_t fallback, int* error = nullptr) const;

    /// The text up to its first NUL.
    std::wstring get_string(const std::wstring& name, const std::wstring& fallback,
                            int* error = nullptr) const;

    /// Sets `bytes` to the value and returns true, or to the fallback and returns false.
    bool get_bytes(const std::wstring& name, std::string& bytes, const std::string& fallback,
                   int* error = nullptr) const;

    int set_dword(const std::wstring& name, std::uint32_t value);

    /// Stores the text without a terminator.
    int set_string(const std::wstring& name, std::wstring_view text);
    int set_binary(const std::wstring& name, const void* data, std::size_t size);

    bool delete_value(const std::wstring& name);

    /// Fails when the sub-key has sub-keys of its own.
    bool delete_subkey(const std::wstring& name);

private:
    int read(const std::wstring& name, std::string& bytes) const;
    int write(const std::wstring& name, platform::registry_type type, const void* data, std::size_t size);

    root root_;
    std::unique_ptr<platform::registry_key> key_;
    std::uint32_t access_;
    std::wstring path_;
};

}  // namespace lmg_util
