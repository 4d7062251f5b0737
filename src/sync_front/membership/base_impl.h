#pragma once

#include <atomic>
#include <cstdio>

#include "vrt/vrt.h"

namespace VRT {

/// The three base operations for an object of ours. It is born with one reference, deletes itself with the
/// last, and traces its life on standard output. Its holders may live on different threads.
template <class Interface, Code own_code>
class CBaseImpl : public Interface {
public:
    CBaseImpl(const CBaseImpl&) = delete;
    CBaseImpl& operator=(const CBaseImpl&) = delete;

    Result QueryInterface(Code wanted, void** object) override {
        if (object == nullptr) {
            return not_supported;
        }
        *object = nullptr;
        if (wanted != own_code && wanted != Base::code) {
            return not_supported;
        }
        *object = static_cast<Interface*>(this);
        return AddRef();
    }

    Result AddRef() override {
        trace("Object of type :'%c%c%c%c'  Addref : %d.\n", ++references_);
        return success;
    }

    std::int32_t Release() override {
        if (references_ == 0) {
            return 0;
        }
        const std::int32_t remaining = --references_;
        if (remaining != 0) {
            trace("Object of type :'%c%c%c%c'  Release : %d.\n", remaining);
        } else {
            trace("Object of type :'%c%c%c%c'  destroyed.\n");
            delete this;
        }
        return remaining;
    }

protected:
    CBaseImpl() { trace("Object of type :'%c%c%c%c'  created.\n"); }
    virtual ~CBaseImpl() = default;

private:
    template <class... Count>
    static void trace(const char* format, Count... count) {
        const auto character = [](int shift) { return static_cast<char>(own_code >> shift); };
        std::printf(format, character(24), character(16), character(8), character(0), count...);
    }

    std::atomic<std::int32_t> references_ = 1;
};

}  // namespace VRT
