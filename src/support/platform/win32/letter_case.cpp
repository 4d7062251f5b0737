#include "support/platform/letter_case.h"

#include <windows.h>

namespace platform {

std::wstring to_lower(std::wstring text) {
    ::CharLowerW(text.data());
    return text;
}

}  // namespace platform
