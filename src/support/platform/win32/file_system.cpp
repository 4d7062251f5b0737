#include "support/platform/file_system.h"

#include "support/platform/path_text.h"
#include "support/platform/win32/handle.h"
#include "support/platform/win32/system_path.h"
#include "support/text/concat.h"
#include "support/text/unicode.h"

namespace platform {
namespace {

scoped_handle find_first(const std::wstring& pattern, WIN32_FIND_DATAW& entry) {
    return adopt(::FindFirstFileW(pattern.c_str(), &entry), ::FindClose);
}

}  // namespace

bool path_exists(std::string_view path) {
    const std::wstring pattern = system_path(path);
    WIN32_FIND_DATAW entry;
    return find_first(pattern, entry) || !means_missing(::GetLastError());
}

bool folder_exists(std::string_view folder) {
    return path_exists(
        lmg_util::concat(folder, folder.ends_with('/') || folder.ends_with('\\') ? "*" : "/*"));
}

bool is_accessible(std::string_view path) {
    return ::GetFileAttributesW(system_path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Opening with no access rights reads nothing and takes no lock, but it tells a file on a disk from a device
// or a pipe.
file_look look_at(std::string_view path) {
    const scoped_handle file = adopt(
        ::CreateFileW(system_path(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        return {means_missing(::GetLastError()) ? file_look::kind::nothing : file_look::kind::other};
    }
    return look_at_open_file(reinterpret_cast<std::intptr_t>(file.get()));
}

file_look look_at_open_file(std::intptr_t handle) {
    const auto file = reinterpret_cast<HANDLE>(handle);
    BY_HANDLE_FILE_INFORMATION information;
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {};
    }
    const auto join = [](DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; };
    return {file_look::kind::regular_file, information.dwVolumeSerialNumber,
            join(information.nFileIndexHigh, information.nFileIndexLow),
            join(information.nFileSizeHigh, information.nFileSizeLow)};
}

std::vector<std::string> list_folder(std::string_view folder) {
    WIN32_FIND_DATAW entry;
    const scoped_handle search = find_first(system_path(lmg_util::concat(folder, "*")), entry);
    std::vector<std::string> names;
    for (bool found = search != nullptr; found; found = ::FindNextFileW(search.get(), &entry)) {
        if (is_spellable(entry.cFileName)) {
            names.push_back(utf16_to_utf8(entry.cFileName));
        }
    }
    return names;
}

name_state probe_file_name(std::string_view path) {
    const std::wstring name = system_path(path);
    if (create_new_file(name, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE)) {
        return name_state::free;
    }
    return ::GetLastError() == ERROR_FILE_EXISTS ? name_state::taken : name_state::unusable;
}

bool copy_file(std::string_view from, std::string_view to) {
    return ::CopyFileW(system_path(from).c_str(), system_path(to).c_str(), /*bFailIfExists=*/TRUE);
}

bool move_file(std::string_view from, std::string_view to) {
    return ::MoveFileW(system_path(from).c_str(), system_path(to).c_str());
}

}  // namespace platform
