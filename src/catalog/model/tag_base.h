#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/store/connection_handle.h"
#include "database/record.h"

namespace kest {

/// The type name of a namespace: a top-level tag under which tags of one purpose are kept.
inline constexpr std::string_view namespace_type_name = "custom_tag_namespace";

/// A snapshot of one row of the tag tree, with every rule about tags. Other layers hold it as a kest::tag or
/// a kest::custom_tag_namespace.
///
/// Every write needs an open catalog transaction, and marks what it changes for the commit's stamp. A broken
/// rule is a std::logic_error, and a cycle in the stored tree a kest::database_state_invalid_error.
class tag_base {
public:
    tag_base() = default;
    tag_base(dbl::record row, connection_handle handle) : row_(std::move(row)), handle_(std::move(handle)) {}

    // Each saves a new, nameless tag behind its siblings.
    static tag_base create_taggable(const connection_handle& handle, long parent_id,
                                    std::string_view type_name, bool media_is_ordered, bool can_have_children,
                                    bool applies_to_all_in_media_stack, bool applies_to_all_in_version_stack);
    static tag_base create_untaggable(const connection_handle& handle, long parent_id,
                                      std::string_view type_name, bool can_have_children);

    /// False only for a default tag; it does not tell whether the catalog is still open.
    bool is_valid() const noexcept { return handle_ != nullptr; }
    connection_handle get_connection() const { return handle_; }

    long get_id() const { return row_.get("id").get_long(); }
    long get_change_id() const { return row_.get("change_id").get_long(); }
    std::string get_name() const;
    std::string get_type_name() const { return row_.get("type_name").get_string(); }
    bool get_media_is_ordered() const { return flag("media_is_ordered"); }
    bool get_can_tag_media() const { return flag("can_tag_media"); }
    bool get_can_have_children() const { return flag("can_have_children"); }
    bool get_applies_to_all_in_media_stack() const { return flag("applies_to_all_in_media_stack"); }
    bool get_applies_to_all_in_version_stack() const { return flag("applies_to_all_in_version_stack"); }
    bool is_namespace() const { return get_type_name() == namespace_type_name; }

    void set_name(std::string_view name) { store("name", name); }
    void set_type_name(std::string_view type_name) { store("type_name", type_name); }

    /// False is refused while the tag has children.
    void set_can_have_children(bool can_have_children);
    void save();

    // The tree: tag_tree.cpp.

    bool has_parent() const { return get_parent_id() != 0; }
    long get_parent_id() const { return row_.get("parent_id").get_long(); }

    /// Refused for a top-level tag.
    tag_base get_parent() const;

    /// The id of the top-level ancestor; 0 for a top-level tag.
    long get_namespace_id() const;

    /// In sibling order; none when the tag cannot have children.
    std::vector<tag_base> get_children() const;
    bool has_children() const { return !get_children().empty(); }
    static std::vector<long> get_child_ids(const connection_handle& handle, long parent_id);

    /// Level by level, without the tag itself.
    std::vector<long> get_all_descendant_ids() const;

    /// Makes these the children, in this order. A former child that is not among them is left at the top
    /// level, unmarked, and stays cached with its old parent. Refuses the tag itself and its ancestors.
    void set_children(const std::vector<tag_base>& children) const;

    /// Deletes the tag and renumbers its siblings. With `leave_children` a tag that has children is refused;
    /// otherwise they go too. Without `remove_references` a tag that has media or metadata is refused, with
    /// dbl::record_has_foreign_references_error.
    void remove(bool leave_children, bool remove_references) const;

    // Tagging: tag_media.cpp. Giving media to a tag whose row is gone is a std::runtime_error.

    bool has_media(long media_id) const;

    /// The media that tagging this one applies to: its whole stack where the tag's flags say so.
    std::vector<long> expand_media_for_stacks(long media_id) const;

    // On an unordered tag. Both apply to expand_media_for_stacks of the item.
    void add_media(long media_id) const;
    void remove_media(long media_id) const;

    // On an ordered tag. Stacks play no part.
    std::vector<long> get_ordered_media() const;

    /// Appends those of the items that the tag does not have yet.
    void append_ordered_media(const std::vector<long>& media_ids) const {
        insert_ordered_media(media_ids, true);
    }
    void insert_ordered_media(const std::vector<long>& media_ids, bool mark) const;

    /// Makes the list the tag's whole sequence. Items that only move are not marked changed.
    void set_media_order(const std::vector<long>& media_ids) const;

    // On a top-level tag: the ids of the tags below it that the item carries, that every item of the list
    // carries, and that any item of the list carries.
    std::vector<long> get_tags_on_media(long media_id) const;
    std::vector<long> get_tags_on_media_list(const std::vector<long>& media_ids) const;
    std::vector<long> get_tags_on_id_table(const std::vector<long>& media_ids) const;

private:
    bool flag(std::string_view column) const { return row_.get(column).get_bool(); }
    void store(std::string_view column, dbl::entry_data value);
    void mark_changed() const;

    dbl::record row_;
    connection_handle handle_;
};

/// The tag through the connection's cache. Throws std::runtime_error when there is none with that id.
tag_base get_tag_base(const connection_handle& handle, long id);

/// The same for a row of the tag table that is being read, which spares a miss its query.
tag_base get_tag_base(const connection_handle& handle, const dbl::table& table, const dbl::query_row& row);

/// The tag as it is stored now, past the cache.
tag_base load_tag_base(const connection_handle& handle, long id);

/// In sibling order.
std::vector<tag_base> get_top_level_tags(const connection_handle& handle);

/// The ids of all tags that the item carries.
std::vector<long> get_tags_on_media(const connection_handle& handle, long media_id);

/// Throws std::logic_error unless the tag can have children.
void require_can_have_children(const tag_base& tag);

}  // namespace kest
