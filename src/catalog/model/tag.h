#pragma once

#include <string_view>
#include <vector>

#include "catalog/model/tag_base.h"
#include "catalog/model/tag_type.h"

// The two faces that a kest::tag_base shows to the layers above; see there for what the operations do.
// Both are snapshots: a write through one copy does not show in another.

namespace kest {

class custom_tag_namespace;

/// An album, a person, a place or any other tag below a namespace.
class tag : private tag_base {
public:
    tag() = default;
    explicit tag(tag_base base) : tag_base(std::move(base)) {}

    // clang-format off
    using tag_base::get_connection, tag_base::is_valid;
    using tag_base::get_id, tag_base::get_change_id;
    using tag_base::get_name, tag_base::set_name;
    using tag_base::get_type_name, tag_base::set_type_name;
    using tag_base::get_can_have_children, tag_base::set_can_have_children;
    using tag_base::get_can_tag_media, tag_base::get_media_is_ordered;
    using tag_base::get_applies_to_all_in_media_stack, tag_base::get_applies_to_all_in_version_stack;
    using tag_base::has_media, tag_base::add_media, tag_base::remove_media;
    using tag_base::get_ordered_media, tag_base::append_ordered_media, tag_base::set_media_order;
    using tag_base::get_all_descendant_ids;
    // clang-format on

    tag get_parent() const { return tag(tag_base::get_parent()); }

    /// False when the parent is a namespace.
    bool has_parent_tag() const { return !tag_base::get_parent().is_namespace(); }

    /// Throws kest::database_state_invalid_error when no ancestor is a namespace.
    custom_tag_namespace get_namespace() const;
    std::vector<tag> get_children() const;

    /// Only during a hierarchy change on this tag's namespace.
    void set_children(const std::vector<tag>& children) const;

    /// Refused while the tag has children, and during a hierarchy change.
    void remove(bool remove_references) const;

private:
    friend class custom_tag_namespace;

    static std::vector<tag_base> bases_of(const std::vector<tag>& tags);
};

/// A top-level tag.
class custom_tag_namespace : private tag_base {
public:
    custom_tag_namespace() = default;
    explicit custom_tag_namespace(tag_base base) : tag_base(std::move(base)) {}

    using tag_base::get_connection, tag_base::is_valid, tag_base::get_id, tag_base::get_name;

    using tag_base::get_tags_on_media, tag_base::get_tags_on_media_list, tag_base::get_tags_on_id_table;

    std::vector<tag> get_children() const;

    /// Level by level, by the stored parent links alone: past the cache, and whatever the tags' flags.
    std::vector<long> get_descendant_ids() const;

    /// Only during a hierarchy change on this namespace.
    void set_children(const std::vector<tag>& children) const;
};

/// Throws std::runtime_error when there is no such tag, and std::logic_error for the id of a namespace.
tag get_tag(const connection_handle& handle, long id);

// The new tag goes behind its siblings. Both need an open transaction, and are refused during a hierarchy
// change and under a parent that cannot have children.
tag create_tag_in_namespace(const custom_tag_namespace& parent, std::string_view name,
                            const tag_type_t& type);
tag create_tag_under_tag(const tag& parent, std::string_view name, const tag_type_t& type);

}  // namespace kest
