#pragma once

#include <atomic>
#include <utility>

namespace dbl {

/// The use count of a shared body. It starts at one and may be changed from several threads.
class ref_counter {
public:
    void increment() noexcept { count_.fetch_add(1, std::memory_order_relaxed); }

    /// True when the last use has gone.
    bool decrement() noexcept { return is_one() || count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

    bool is_one() const noexcept { return count_.load(std::memory_order_acquire) == 1; }

private:
    std::atomic<int> count_{1};
};

template <class T>
struct cow_body {
    T value;
    ref_counter uses{};
};

/// A value that its copies share until one of them writes. Copying allocates nothing.
/// A handle always has a value: one that was default-constructed or moved from reads as `T()`.
template <class T>
class cow_ptr {
public:
    cow_ptr() noexcept = default;
    explicit cow_ptr(T value) : body_(new cow_body<T>{std::move(value)}) {}
    cow_ptr(const cow_ptr& other) noexcept { attach(other.body_); }
    cow_ptr(cow_ptr&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}
    ~cow_ptr() { release(); }

    cow_ptr& operator=(cow_ptr other) noexcept {
        swap(other);
        return *this;
    }

    void swap(cow_ptr& other) noexcept { std::swap(body_, other.body_); }

    const T& operator*() const { return body_ != nullptr ? body_->value : blank(); }
    const T* operator->() const { return &**this; }

    /// The value for writing, copied first when it is shared.
    /// Do not write through the reference once the handle has been copied again.
    T& write() {
        if (body_ == nullptr || !body_->uses.is_one()) {
            cow_ptr(**this).swap(*this);
        }
        return body_->value;
    }

private:
    static const T& blank() {
        static const T value{};
        return value;
    }

    void attach(cow_body<T>* body) noexcept {
        body_ = body;
        if (body_ != nullptr) {
            body_->uses.increment();
        }
    }

    void release() noexcept {
        if (body_ != nullptr && body_->uses.decrement()) {
            delete body_;
        }
    }

    cow_body<T>* body_ = nullptr;
};

}  // namespace dbl
