#include "support/platform/library.h"

#include <dlfcn.h>

#include "support/text/concat.h"

namespace platform {

void* load_symbol(std::string_view library, const char* symbol) {
    void* const handle = ::dlopen(lmg_util::concat("lib", library, ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle != nullptr ? ::dlsym(handle, symbol) : nullptr;
}

}  // namespace platform
