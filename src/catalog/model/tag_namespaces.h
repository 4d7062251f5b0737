#pragma once

#include <string_view>

#include "catalog/model/tag.h"

// Namespaces by name. Any top-level tag counts as one here, and names are compared byte for byte.

namespace kest {

bool custom_tag_namespace_exists(const connection_handle& handle, std::string_view name);

/// Throws std::runtime_error when there is none.
custom_tag_namespace get_custom_tag_namespace(const connection_handle& handle, std::string_view name);

/// Needs an open transaction. Throws std::logic_error when the name is taken.
custom_tag_namespace create_custom_tag_namespace(const connection_handle& handle, std::string_view name);

/// Needs an open transaction. Refused during a hierarchy change, and while it has tags or metadata.
void remove_custom_tag_namespace(const connection_handle& handle, std::string_view name);

/// The namespace of all stack tags, which every open catalog has.
inline constexpr std::string_view stack_ns = "stack_ns";

bool stack_namespace_exists(const connection_handle& handle);
custom_tag_namespace get_stack_namespace(const connection_handle& handle);

}  // namespace kest
