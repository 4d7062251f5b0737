#include "support/platform/folders.h"

#include <windows.h>

#include <shlobj.h>

#include "support/platform/win32/system_path.h"
#include "support/text/unicode.h"

namespace platform {

std::string application_data_folder(data_owner owner) {
    const int id = owner == data_owner::all_users ? CSIDL_COMMON_APPDATA : CSIDL_APPDATA;
    wchar_t folder[MAX_PATH];
    return ::SHGetSpecialFolderPathW(nullptr, folder, id, /*fCreate=*/TRUE) ? utf16_to_utf8(folder) : "";
}

std::string temporary_folder() {
    return utf16_to_utf8(
        receive_text([](wchar_t* buffer, DWORD size) { return ::GetTempPathW(size, buffer); }));
}

std::string executable_path() {
    return utf16_to_utf8(receive_text(
        [](wchar_t* buffer, DWORD size) { return ::GetModuleFileNameW(nullptr, buffer, size); }));
}

}  // namespace platform
