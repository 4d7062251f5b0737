#pragma once

#include <utility>
#include <vector>

#include "sync_front/membership/base_impl.h"
#include "sync_front/membership/ref_ptr.h"

// Arrays and maps of our own, in the form in which the membership library hands out its.

namespace VRT {

/// A list of items and a position in it.
template <class Interface, class Item>
class CEnumeration : public CBaseImpl<Interface, Interface::code> {
public:
    explicit CEnumeration(std::vector<Item> items) : items_(std::move(items)) {}

    Result GetCount(std::uint32_t* count) const {
        *count = static_cast<std::uint32_t>(items_.size());
        return success;
    }

    Result Reset() {
        position_ = 0;
        return success;
    }

protected:
    /// Null at the end.
    const Item* advance() { return position_ < items_.size() ? &items_[position_++] : nullptr; }

private:
    std::vector<Item> items_;
    std::size_t position_ = 0;
};

class CArrayEnumeration : public CEnumeration<ArrayValue, CRefPtr<>> {
public:
    using CEnumeration::CEnumeration;

    Result Next(Base** item) override {
        const auto* const next = advance();
        if (next == nullptr) {
            return end_of_items;
        }
        *item = next->share();
        return success;
    }
};

class CMapEnumeration : public CEnumeration<MapValue, std::pair<CRefPtr<>, CRefPtr<>>> {
public:
    using CEnumeration::CEnumeration;

    Result Next(Base** key, Base** value) override {
        const auto* const next = advance();
        if (next == nullptr) {
            return end_of_items;
        }
        *key = next->first.share();
        *value = next->second.share();
        return success;
    }
};

}  // namespace VRT
