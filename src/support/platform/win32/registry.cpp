#include "support/platform/registry.h"

#include <windows.h>

#include <utility>

namespace platform {
namespace {

HKEY handle_of(registry_root root) {
    return root == registry_root::classes_root   ? HKEY_CLASSES_ROOT
           : root == registry_root::current_user ? HKEY_CURRENT_USER
                                                 : HKEY_LOCAL_MACHINE;
}

class system_key final : public registry_key {
public:
    ~system_key() override {
        if (key_ != nullptr) {
            ::RegCloseKey(key_);
        }
    }

    bool open(HKEY root, const std::wstring& path, REGSAM access) {
        return ::RegOpenKeyExW(root, path.c_str(), 0, access, &key_) == ERROR_SUCCESS;
    }

    bool create(HKEY root, const std::wstring& path, REGSAM access) {
        return ::RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                 &key_, nullptr) == ERROR_SUCCESS;
    }

    int read(const std::wstring& name, std::string& bytes) const override {
        DWORD size = 0;
        LSTATUS status = ::RegQueryValueExW(key_, name.c_str(), nullptr, nullptr, nullptr, &size);
        if (status == ERROR_SUCCESS && size > 0) {
            bytes.resize(size);
            status = ::RegQueryValueExW(key_, name.c_str(), nullptr, nullptr,
                                        reinterpret_cast<BYTE*>(bytes.data()), &size);
        }
        bytes.resize(size);
        return status;
    }

    int write(const std::wstring& name, registry_type type, std::string_view bytes) override {
        // For a string the system looks at the unit past the data, and stores it too when it is a NUL.
        const std::string guarded = std::string(bytes).append(sizeof(wchar_t), '\xFF');
        return ::RegSetValueExW(key_, name.c_str(), 0, static_cast<DWORD>(type),
                                reinterpret_cast<const BYTE*>(guarded.data()),
                                static_cast<DWORD>(bytes.size()));
    }

    int delete_value(const std::wstring& name) override { return ::RegDeleteValueW(key_, name.c_str()); }
    int delete_subkey(const std::wstring& name) override { return ::RegDeleteKeyW(key_, name.c_str()); }
    int close() override { return ::RegCloseKey(std::exchange(key_, nullptr)); }

private:
    HKEY key_ = nullptr;
};

}  // namespace

std::unique_ptr<registry_key> open_registry_key(registry_root root, const std::wstring& path,
                                                std::uint32_t access, bool create) {
    auto key = std::make_unique<system_key>();
    if (key->open(handle_of(root), path, access) || (create && key->create(handle_of(root), path, access))) {
        return key;
    }
    return nullptr;
}

}  // namespace platform
