#pragma once

#include <utility>

#include "vrt/vrt.h"

namespace VRT {

/// Holds one reference to an object, or nothing.
template <class Interface = Base>
class CRefPtr {
public:
    CRefPtr() = default;

    /// Takes over a reference that is already counted.
    explicit CRefPtr(Interface* object) noexcept : object_(object) {}

    CRefPtr(const CRefPtr& other) : object_(other.share()) {}
    CRefPtr(CRefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~CRefPtr() { reset(); }

    CRefPtr& operator=(CRefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset() noexcept {
        if (object_ != nullptr) {
            std::exchange(object_, nullptr)->Release();
        }
    }

    /// The place for an operation to store an object in. What was held is released first.
    Interface** slot() noexcept {
        reset();
        return &object_;
    }

    /// The object with one more reference, which is the receiver's to release.
    Interface* share() const {
        if (object_ != nullptr) {
            object_->AddRef();
        }
        return object_;
    }

    Interface* get() const noexcept { return object_; }
    Interface* operator->() const noexcept { return object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

private:
    Interface* object_ = nullptr;
};

}  // namespace VRT
