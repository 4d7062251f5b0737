#pragma once

#include <string_view>

#include "catalog/model/tag_type.h"
#include "catalog/util/tag_names.h"

namespace kest_util {

enum tag_trait : unsigned { no_traits = 0, tags_media = 1, has_children = 2, orders_media = 4 };

/// A built-in kind of tag. Calling it gives the type to create one with: `collection_tag_type()`.
struct tag_kind {
    std::string_view type_name;
    unsigned traits;

    kest::tag_type_t operator()() const {
        return {.type_name = std::string(type_name),
                .media_is_ordered = (traits & orders_media) != 0,
                .can_tag_media = (traits & tags_media) != 0,
                .can_have_children = (traits & has_children) != 0};
    }
};

// clang-format off
inline constexpr tag_kind
    user_person_tag_type           {type_names::user_person,           tags_media | has_children},
    user_place_tag_type            {type_names::user_place,            tags_media | has_children},
    user_event_tag_type            {type_names::user_event,            tags_media | has_children},
    user_misc_category_tag_type    {type_names::user_misc,             tags_media | has_children},
    user_misc_tag_type             {type_names::user_misc,             tags_media},
    user_qr_code_tag_type          {type_names::user_qr_code,          tags_media},
    collection_tag_type            {type_names::collection,            tags_media | orders_media},
    collection_intel_viiv_tag_type {type_names::collection_intel_viiv, tags_media | orders_media},
    collection_group_tag_type      {type_names::collection_group,      has_children},
    smartcollect_tag_type          {type_names::smartcollect,          no_traits},
    smartcollect_group_tag_type    {type_names::smartcollect_group,    has_children},
    hidden_tag_type                {type_names::hidden,                tags_media},
    rejected_face_tag_type         {type_names::rejected_face,         tags_media};
// clang-format on

inline kest::tag_type_t history_tag_type(std::string_view type_name) {
    return tag_kind{type_name, tags_media}();
}

inline kest::tag_type_t history_category_tag_type(std::string_view type_name) {
    return tag_kind{type_name, has_children}();
}

}  // namespace kest_util
