#pragma once

#include <string>

namespace kest {

/// The kind of a new tag. A kind that cannot tag media keeps only `can_have_children` of its flags.
struct tag_type_t {
    std::string type_name;
    bool media_is_ordered = false;
    bool can_tag_media = true;
    bool can_have_children = true;
    bool applies_to_all_in_media_stack = false;
    bool applies_to_all_in_version_stack = false;
};

}  // namespace kest
