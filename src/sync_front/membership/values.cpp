#include "sync_front/membership/values.h"

#include <algorithm>

namespace VRT {
namespace {

template <class Interface, class Value>
CRefPtr<Interface> make_integer(Value value) {
    return CRefPtr<Interface>(new CIntegerValue<Value, Interface, Interface::code>(value));
}

}  // namespace

Result CStringValue::GetValue(char* buffer, std::uint32_t* length) {
    const auto needed = static_cast<std::uint32_t>(text_.size() + 1);
    const bool fits = buffer != nullptr && *length >= needed;
    if (fits) {
        std::copy_n(text_.c_str(), needed, buffer);
    }
    *length = needed;
    return fits ? success : buffer_insufficient;
}

CRefPtr<StringValue> make_string_value(std::string text) {
    return CRefPtr<StringValue>(new CStringValue(std::move(text)));
}

CRefPtr<SignedInt32Value> make_int_value(std::int32_t value) {
    return make_integer<SignedInt32Value>(value);
}

CRefPtr<UnsignedInt32Value> make_uint_value(std::uint32_t value) {
    return make_integer<UnsignedInt32Value>(value);
}

}  // namespace VRT
