/*
 * Runs the work on a thread with a stack of small_stack_size and waits for it. The work is passed
 * by address, so it must not go away before the join.
 */
#include "sync_front/small_stack.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace fixtures {

void run_on_small_stack(std::function<void()> work) {
    // Without captures, the lambda converts to the plain function pointer that pthread_create
    // takes.
    const auto start = [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ASSERT_EQ(::pthread_attr_setstacksize(&attributes, small_stack_size), 0);
    pthread_t thread;
    ASSERT_EQ(::pthread_create(&thread, &attributes, start, &work), 0);
    ::pthread_join(thread, nullptr);
    ::pthread_attr_destroy(&attributes);
}

}  // namespace fixtures
