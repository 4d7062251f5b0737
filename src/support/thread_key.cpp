#include "support/thread_key.h"

const int* current_thread_key() noexcept {
    thread_local int key = 0;
    return &key;
}
