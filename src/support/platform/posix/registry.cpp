#include "support/platform/registry.h"

#include <algorithm>
#include <array>
#include <utility>

#include "support/platform/files.h"
#include "support/platform/letter_case.h"
#include "support/platform/path_text.h"
#include "support/platform/posix/system_path.h"
#include "support/platform/posix/xdg.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

// A key is a folder below kova/registry in the user's configuration folder. A value is a file there: the
// number of its type on the first line, then its bytes.

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace result = registry_result;

constexpr std::array root_names{"classes_root", "current_user", "local_machine"};

/// Dots and slashes are encoded too, so no name leads out of its key and no key is taken for a value.
std::string file_name_for(const std::wstring& name) {
    return percent_encode(utf16_to_utf8(to_lower(name)), " -_");
}

/// Empty when the path is not spellable.
fs::path folder_for(fs::path folder, const std::wstring& key_path) {
    if (!is_spellable(key_path)) {
        return {};
    }
    for (std::size_t start = 0; start < key_path.size();) {
        const std::size_t end = std::min(key_path.find(L'\\', start), key_path.size());
        folder /= file_name_for(key_path.substr(start, end - start));
        start = end + 1;
    }
    return folder;
}

bool has_subkeys(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_directory(error)) {
            return true;
        }
    }
    return false;
}

int result_of_removal(bool removed, const std::error_code& error) {
    return error ? result::access_denied : removed ? result::success : result::not_found;
}

class folder_key final : public registry_key {
public:
    folder_key(fs::path folder, std::uint32_t access) : folder_(std::move(folder)), access_(access) {}

    int read(const std::wstring& name, std::string& bytes) const override {
        if (!allows(registry_access::query_value)) {
            return result::access_denied;
        }
        const file_contents file = read_file(file_of(name).native());
        const std::size_t line_end = file.bytes.find('\n');
        if (line_end == std::string::npos) {
            return file.status == read_status::missing ? result::not_found : result::cannot_read;
        }
        bytes = file.bytes.substr(line_end + 1);
        return result::success;
    }

    int write(const std::wstring& name, registry_type type, std::string_view bytes) override {
        if (!allows(registry_access::set_value)) {
            return result::access_denied;
        }
        const std::string contents = lmg_util::concat(std::to_string(static_cast<int>(type)), "\n", bytes);
        return replace_file(file_of(name).native(), contents) ? result::success : result::cannot_write;
    }

    int delete_value(const std::wstring& name) override {
        if (!allows(registry_access::set_value)) {
            return result::access_denied;
        }
        std::error_code error;
        return result_of_removal(fs::remove(file_of(name), error), error);
    }

    int delete_subkey(const std::wstring& name) override {
        const fs::path folder = folder_for(folder_, name);
        if (has_subkeys(folder)) {
            return result::access_denied;
        }
        std::error_code error;
        return result_of_removal(fs::remove_all(folder, error) > 0, error);
    }

    int close() override { return result::success; }

private:
    bool allows(std::uint32_t right) const { return (access_ & right) != 0; }

    /// Empty when the name is not spellable.
    fs::path file_of(const std::wstring& name) const {
        return is_spellable(name) ? folder_ / (file_name_for(name) + ".value") : fs::path();
    }

    fs::path folder_;
    std::uint32_t access_;
};

}  // namespace

std::unique_ptr<registry_key> open_registry_key(registry_root root, const std::wstring& path,
                                                std::uint32_t access, bool create) {
    const fs::path home = xdg::config_home();
    const fs::path folder =
        folder_for(home / "kova/registry" / root_names.at(static_cast<std::size_t>(root)), path);
    std::error_code error;
    if (home.empty() || !(create ? xdg::ensure_folder(folder) : fs::is_directory(folder, error))) {
        return nullptr;
    }
    return std::make_unique<folder_key>(folder, access);
}

}  // namespace platform
