#include "sync_front/membership/value_readers.h"

#include <cstring>

namespace VRT {
namespace {

template <class Interface>
CRefPtr<Interface> query(const CRefPtr<>& value) {
    void* found = nullptr;
    const bool answers = value && value->QueryInterface(Interface::code, &found) == success;
    return CRefPtr(answers ? static_cast<Interface*>(found) : nullptr);
}

template <class Value, class Interface>
std::optional<Value> read_integer(const CRefPtr<>& value) {
    const CRefPtr<Interface> integer = query<Interface>(value);
    Value number = 0;
    return integer && integer->GetValue(&number) == success ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string string_value_to_string(const CRefPtr<StringValue>& value) {
    if (!value) {
        return {};
    }
    std::uint32_t length = 0;
    value->GetValue(nullptr, &length);
    std::string text(length, '\0');
    value->GetValue(text.data(), &length);
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::optional<std::string> value_to_string(const CRefPtr<>& value) {
    const CRefPtr<StringValue> text = query<StringValue>(value);
    return text ? std::optional(string_value_to_string(text)) : std::nullopt;
}

std::optional<std::int32_t> value_to_int(const CRefPtr<>& value) {
    return read_integer<std::int32_t, SignedInt32Value>(value);
}

std::optional<std::uint32_t> value_to_uint(const CRefPtr<>& value) {
    return read_integer<std::uint32_t, UnsignedInt32Value>(value);
}

CRefPtr<MapValue> query_map(const CRefPtr<>& value) {
    return query<MapValue>(value);
}

std::vector<CRefPtr<>> array_to_vector(const CRefPtr<ArrayValue>& array) {
    std::vector<CRefPtr<>> items;
    for (CRefPtr<> item; array && array->Next(item.slot()) == success;) {
        items.push_back(std::exchange(item, {}));
    }
    return items;
}

dictionary map_to_std_map(const CRefPtr<MapValue>& map) {
    dictionary entries;
    for (CRefPtr<> key, value; map && map->Next(key.slot(), value.slot()) == success;) {
        const std::optional<Code> code = value_to_uint(key);
        std::optional<std::string> text = value_to_string(value);
        if (code && text) {
            entries.try_emplace(*code, std::move(*text));
        }
    }
    return entries;
}

}  // namespace VRT
