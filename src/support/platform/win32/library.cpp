#include "support/platform/library.h"

#include <windows.h>

#include "support/text/unicode.h"

namespace platform {

void* load_symbol(std::string_view library, const char* symbol) {
    const HMODULE module = ::LoadLibraryW(utf8_to_utf16(library).append(L".dll").c_str());
    return module != nullptr ? reinterpret_cast<void*>(::GetProcAddress(module, symbol)) : nullptr;
}

}  // namespace platform
