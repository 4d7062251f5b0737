#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sync_front/membership/ref_ptr.h"

// Reading the membership library's values. A holder that is empty reads as an empty value.

namespace VRT {

using dictionary = std::map<Code, std::string>;

/// The text up to its first NUL.
std::string string_value_to_string(const CRefPtr<StringValue>& value);

// Nothing for a value of another kind.
std::optional<std::string> value_to_string(const CRefPtr<>& value);
std::optional<std::int32_t> value_to_int(const CRefPtr<>& value);
std::optional<std::uint32_t> value_to_uint(const CRefPtr<>& value);
CRefPtr<MapValue> query_map(const CRefPtr<>& value);

std::vector<CRefPtr<>> array_to_vector(const CRefPtr<ArrayValue>& array);

/// The entries that are a text under an unsigned key. Of two with the same key, the first counts.
dictionary map_to_std_map(const CRefPtr<MapValue>& map);

}  // namespace VRT
