#pragma once

/// An address that stands for the calling thread: always the same there, and different from that of every
/// other thread alive.
const int* current_thread_key() noexcept;
