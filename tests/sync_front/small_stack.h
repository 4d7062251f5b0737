#pragma once

#include <cstddef>
#include <functional>

namespace fixtures {

/// What a thread of a Windows host has.
inline constexpr std::size_t small_stack_size = 1 << 20;

/// Runs the work on a thread with no more stack than that, and waits for it.
void run_on_small_stack(std::function<void()> work);

}  // namespace fixtures
