#include "support/platform/volumes.h"

#include <windows.h>

#include <iterator>

#include <winnetwk.h>

#include "support/platform/path_text.h"
#include "support/text/unicode.h"

namespace platform {

drive_type drive_type_of(std::string_view root) {
    switch (::GetDriveTypeW(decode_path(root, L'\\').c_str())) {
        case DRIVE_REMOVABLE:
            return drive_type::removable;
        case DRIVE_FIXED:
            return drive_type::fixed;
        case DRIVE_REMOTE:
            return drive_type::remote;
        case DRIVE_CDROM:
            return drive_type::cd_rom;
        case DRIVE_RAMDISK:
            return drive_type::ram_disk;
        default:
            return drive_type::unknown;
    }
}

std::optional<volume_identity> identify_volume(std::string_view root, bool show_errors) {
    const std::wstring path = decode_path(root, L'\\');
    wchar_t label[MAX_PATH + 1];
    DWORD serial = 0;

    const UINT error_mode = ::GetErrorMode();
    ::SetErrorMode(show_errors ? error_mode : error_mode | SEM_FAILCRITICALERRORS);
    const bool found =
        ::GetVolumeInformationW(path.c_str(), label, std::size(label), &serial, nullptr, nullptr, nullptr, 0);
    ::SetErrorMode(error_mode);

    return found ? std::optional(volume_identity{utf16_to_utf8(label), serial}) : std::nullopt;
}

std::optional<std::string> network_share_of(std::string_view drive) {
    wchar_t share[MAX_PATH];
    DWORD size = std::size(share);
    const bool found = ::WNetGetConnectionW(decode_path(drive, L'\\').c_str(), share, &size) == NO_ERROR;
    return found ? std::optional(utf16_to_utf8(share)) : std::nullopt;
}

}  // namespace platform
