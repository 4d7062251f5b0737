#pragma once

#include <string>
#include <utility>

#include "sync_front/membership/base_impl.h"
#include "sync_front/membership/ref_ptr.h"

// The values that we hand to the membership library.

namespace VRT {

class CStringValue : public CBaseImpl<StringValue, StringValue::code> {
public:
    explicit CStringValue(std::string text) : text_(std::move(text)) {}

    Result GetValue(char* buffer, std::uint32_t* length) override;

private:
    std::string text_;
};

template <class Value, class Interface, Code own_code>
class CIntegerValue : public CBaseImpl<Interface, own_code> {
public:
    explicit CIntegerValue(Value value) : value_(value) {}

    Result GetValue(Value* value) override {
        *value = value_;
        return success;
    }

private:
    Value value_;
};

CRefPtr<StringValue> make_string_value(std::string text);
CRefPtr<SignedInt32Value> make_int_value(std::int32_t value);
CRefPtr<UnsignedInt32Value> make_uint_value(std::uint32_t value);

}  // namespace VRT
