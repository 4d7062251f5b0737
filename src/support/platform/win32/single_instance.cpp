#include "support/platform/single_instance.h"

#include <iterator>
#include <string>
#include <tuple>

#include "support/platform/win32/handle.h"
#include "support/text/unicode.h"

namespace platform {
namespace {

/// An empty part matches every window.
struct window_match {
    std::wstring title_part;
    std::wstring window_class;

    bool matches(HWND window) const {
        return text_of(window, ::GetWindowTextW).find(title_part) != std::wstring::npos &&
               (window_class.empty() || text_of(window, ::GetClassNameW) == window_class);
    }

    static std::wstring text_of(HWND window, int(WINAPI* get)(HWND, wchar_t*, int)) {
        wchar_t text[301];
        return {text, static_cast<std::size_t>(get(window, text, std::size(text)))};
    }
};

void activate_window(HWND window) {
    const HWND popup = ::GetLastActivePopup(window);
    ::SetForegroundWindow(window);
    ::BringWindowToTop(window);
    if (::IsIconic(window)) {
        ::SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    }
    if (popup != window) {
        ::BringWindowToTop(popup);
    }
}

BOOL CALLBACK activate_first_match(HWND window, LPARAM match) {
    if (!reinterpret_cast<const window_match*>(match)->matches(window)) {
        return TRUE;
    }
    activate_window(window);
    return FALSE;
}

}  // namespace

bool is_other_instance_running(std::string_view name, std::string_view window_class, bool activate) {
    const window_match match{utf8_to_utf16(name), utf8_to_utf16(window_class)};
    scoped_handle mutex = adopt(::CreateMutexW(nullptr, /*bInitialOwner=*/FALSE, match.title_part.c_str()));
    if (!mutex) {
        return true;
    }
    if (::WaitForSingleObjectEx(mutex.get(), 0, /*bAlertable=*/TRUE) != WAIT_TIMEOUT) {
        // The claim must outlast this call, so the handle is left for the end of the process to close.
        std::ignore = mutex.release();
        return false;
    }
    if (activate) {
        ::EnumWindows(activate_first_match, reinterpret_cast<LPARAM>(&match));
    }
    return true;
}

}  // namespace platform
