#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace platform {

/// A handle that is closed with its scope; null when there is none.
using scoped_handle = std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)>;

/// Takes over what a call returned, whichever of the two values it reports failure with.
inline scoped_handle adopt(HANDLE handle, scoped_handle::deleter_type close = ::CloseHandle) {
    return {handle != INVALID_HANDLE_VALUE ? handle : nullptr, close};
}

/// Opens a file that must not exist yet, for this caller alone. GetLastError says why that failed.
inline scoped_handle create_new_file(const std::wstring& path, DWORD flags) {
    return adopt(
        ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, flags, nullptr));
}

}  // namespace platform
