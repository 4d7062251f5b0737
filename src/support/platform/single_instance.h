#pragma once

#include <string_view>

namespace platform {

/// Claims the name for the calling thread until that ends. True when another thread or process holds it, or
/// when no claim can be made. With `activate`, the holder's window comes to the front on Windows: the first
/// whose title contains the name and whose class is `window_class` (any, when that is empty).
bool is_other_instance_running(std::string_view name, std::string_view window_class, bool activate);

}  // namespace platform
