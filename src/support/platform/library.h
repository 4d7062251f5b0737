#pragma once

#include <string_view>

namespace platform {

/// Loads a shared library by its bare name ("vrt" is vrt.dll or libvrt.so) and finds a symbol that it
/// exports. Null when either is missing. The library is never unloaded.
void* load_symbol(std::string_view library, const char* symbol);

/// The same for a function of the given type.
template <class Function>
Function* load_function(std::string_view library, const char* symbol) {
    return reinterpret_cast<Function*>(load_symbol(library, symbol));
}

}  // namespace platform
