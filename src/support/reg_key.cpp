#include "support/reg_key.h"

#include <cstring>
#include <utility>

namespace lmg_util {
namespace {

namespace result = platform::registry_result;

bool succeeded(int code, int* error = nullptr) {
    if (error != nullptr) {
        *error = code;
    }
    return code == result::success;
}

/// The system would cut such a path short, and so reach another key.
bool holds_nul(const std::wstring& path) {
    return path.find(L'\0') != std::wstring::npos;
}

}  // namespace

reg_key_t::reg_key_t(root parent, std::wstring path, std::uint32_t access, bool open_now)
    : root_(parent), access_(access), path_(std::move(path)) {
    if (open_now) {
        open();
    }
}

reg_key_t reg_key_t::in_classes_root(std::wstring path, std::uint32_t access, bool open_now) {
    return {root::classes_root, std::move(path), access, open_now};
}

reg_key_t reg_key_t::in_current_user(std::wstring path, std::uint32_t access, bool open_now) {
    return {root::current_user, std::move(path), access, open_now};
}

reg_key_t reg_key_t::in_local_machine(std::wstring path, std::uint32_t access, bool open_now) {
    return {root::local_machine, std::move(path), access, open_now};
}

void reg_key_t::open() {
    constexpr auto writing = platform::registry_access::set_value | platform::registry_access::create_sub_key;
    if (!holds_nul(path_)) {
        key_ = platform::open_registry_key(root_, path_, access_, (access_ & writing) != 0);
    }
}

int reg_key_t::close() {
    const auto key = std::move(key_);
    return key ? key->close() : result::success;
}

std::uint32_t reg_key_t::get_dword(const std::wstring& name, std::uint32_t fallback, int* error) const {
    std::uint32_t value = fallback;
    std::string bytes;
    const int code = read(name, bytes);
    if (succeeded(code == result::success && bytes.size() > sizeof value ? result::more_data : code, error)) {
        std::memcpy(&value, bytes.data(), bytes.size());
    }
    return value;
}

std::wstring reg_key_t::get_string(const std::wstring& name, const std::wstring& fallback, int* error) const {
    std::string bytes;
    if (!succeeded(read(name, bytes), error)) {
        return fallback;
    }
    std::u16string units(bytes.size() / sizeof(char16_t) + 1, u'\0');
    std::memcpy(units.data(), bytes.data(), bytes.size());
    const std::u16string_view text = units.c_str();
    return {text.begin(), text.end()};
}

bool reg_key_t::get_bytes(const std::wstring& name, std::string& bytes, const std::string& fallback,
                          int* error) const {
    std::string stored;
    const bool found = succeeded(read(name, stored), error);
    bytes = found ? stored : fallback;
    return found;
}

int reg_key_t::set_dword(const std::wstring& name, std::uint32_t value) {
    return write(name, platform::registry_type::dword, &value, sizeof value);
}

int reg_key_t::set_string(const std::wstring& name, std::wstring_view text) {
    const std::u16string units(text.begin(), text.end());
    return write(name, platform::registry_type::string, units.data(), units.size() * sizeof(char16_t));
}

int reg_key_t::set_binary(const std::wstring& name, const void* data, std::size_t size) {
    return write(name, platform::registry_type::binary, data, size);
}

bool reg_key_t::delete_value(const std::wstring& name) {
    return key_ && succeeded(key_->delete_value(name));
}

bool reg_key_t::delete_subkey(const std::wstring& name) {
    return key_ && !holds_nul(name) && succeeded(key_->delete_subkey(name));
}

int reg_key_t::read(const std::wstring& name, std::string& bytes) const {
    return key_ ? key_->read(name, bytes) : result::invalid_handle;
}

int reg_key_t::write(const std::wstring& name, platform::registry_type type, const void* data,
                     std::size_t size) {
    return key_ ? key_->write(name, type, {static_cast<const char*>(data), size}) : result::invalid_handle;
}

}  // namespace lmg_util
