#include "sync_front/small_stack.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace fixtures {
namespace {

/// A stack overflow may end only its own thread, which then has another exit code.
constexpr DWORD work_has_returned = 0xD0E;

DWORD WINAPI start(void* argument) {
    (*static_cast<std::function<void()>*>(argument))();
    return work_has_returned;
}

}  // namespace

void run_on_small_stack(std::function<void()> work) {
    const HANDLE thread =
        ::CreateThread(nullptr, small_stack_size, start, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    ::WaitForSingleObject(thread, INFINITE);
    DWORD exit_code = 0;
    ::GetExitCodeThread(thread, &exit_code);
    ::CloseHandle(thread);
    EXPECT_EQ(exit_code, work_has_returned);
}

}  // namespace fixtures
