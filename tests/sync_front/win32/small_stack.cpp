#include "sync_front/small_stack.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace fixtures {
namespace {

DWORD WINAPI start(void* argument) {
    (*static_cast<std::function<void()>*>(argument))();
    return 0;
}

}  // namespace

void run_on_small_stack(std::function<void()> work) {
    const HANDLE thread =
        ::CreateThread(nullptr, small_stack_size, start, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
}

}  // namespace fixtures
