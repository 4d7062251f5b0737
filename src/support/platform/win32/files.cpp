#include "support/platform/files.h"

#include <array>

#include "support/platform/file_blocks.h"
#include "support/platform/file_system.h"
#include "support/platform/path_text.h"
#include "support/platform/uuid.h"
#include "support/platform/win32/handle.h"
#include "support/platform/win32/system_path.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace platform {
namespace {

bool write_to_disk(const scoped_handle& file, std::string_view bytes) {
    DWORD count = 0;
    return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
           count == bytes.size() && ::FlushFileBuffers(file.get());
}

/// A virus scanner or an indexer may have either file open for a moment.
bool move_over(const std::wstring& from, const std::wstring& to) {
    constexpr DWORD pause_ms = 25;
    constexpr int most_pauses = 20;
    for (int pauses = 0;; ++pauses) {
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = ::GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || pauses == most_pauses) {
            return false;
        }
        ::Sleep(pause_ms);
    }
}

/// A draft may take the place of nothing, or of a file on a disk that is not read-only. MoveFileEx is not
/// relied on to refuse a read-only file: Wine replaces it.
bool is_replaceable(const std::string& path) {
    const file_look target = look_at(path);
    return target.found == file_look::kind::nothing ||
           (target.found == file_look::kind::regular_file &&
            (::GetFileAttributesW(system_path(path).c_str()) & FILE_ATTRIBUTE_READONLY) == 0);
}

}  // namespace

std::optional<std::string> native_path(std::string_view path) {
    return is_usable_path(path) ? std::optional(utf16_to_utf8(system_path(path))) : std::nullopt;
}

file_contents read_file(std::string_view path, read_extent extent) {
    if (!is_usable_path(path)) {
        return {read_status::missing};
    }
    const std::wstring name = system_path(path);
    const scoped_handle file = adopt(
        ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        return {means_missing(::GetLastError()) ? read_status::missing : read_status::unreadable};
    }
    // A pipe or a device may end before its writer has begun, or never.
    if (look_at_open_file(reinterpret_cast<std::intptr_t>(file.get())).found !=
        file_look::kind::regular_file) {
        return {read_status::unreadable};
    }
    std::string bytes;
    std::array<char, 16384> block;
    for (DWORD count = 0; ::ReadFile(file.get(), block.data(), block.size(), &count, nullptr);) {
        if (count == 0 || take_block(bytes, {block.data(), count}, extent)) {
            return {read_status::read, std::move(bytes)};
        }
    }
    return {read_status::unreadable};
}

bool create_folder(std::string_view path) {
    return is_usable_path(path) && ::CreateDirectoryW(system_path(path).c_str(), nullptr);
}

bool replace_file(std::string_view path, std::string_view bytes) {
    const std::string target = native_path(path).value_or("");
    if (target.empty() || !is_replaceable(target)) {
        return false;
    }
    const std::string folder = target.substr(0, target.find_last_of("\\:") + 1);
    const std::wstring draft_path =
        system_path(lmg_util::concat(folder, guid_to_string(create_guid()), ".tmp"));
    scoped_handle draft = create_new_file(draft_path, FILE_ATTRIBUTE_NORMAL);
    if (!draft) {
        return false;
    }
    const bool written = write_to_disk(draft, bytes);
    draft.reset();
    if (!written || !move_over(draft_path, system_path(target))) {
        ::DeleteFileW(draft_path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
