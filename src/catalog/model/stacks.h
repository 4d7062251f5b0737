#pragma once

#include <string_view>
#include <vector>

#include "catalog/model/basic_stack.h"
#include "catalog/store/tables.h"

// Stacks show several media items as one. Every change needs an open catalog transaction, keeps the members'
// sort dates, and marks the members and the stack's tag. A broken rule is a std::logic_error.

namespace kest {

/// The edits of one picture, at least two, each with the item that it was made from. Inside a media stack its
/// members stand together and in this order.
class version_stack : public basic_stack<version_stack> {
public:
    static constexpr std::string_view type_name = "version_stack";
    static constexpr table_accessor member_table = get_version_stack_to_media_table;
    static constexpr table_accessor sort_table = get_version_stack_sort_table;

    /// Takes exactly the present members.
    void reorder_media(const std::vector<long>& order) const;

    /// Versions made from the member pass to its parent, and a stack of two ends. In a media stack the former
    /// member stays, right behind the others.
    void remove_media(long media_id) const;

    /// The members stay in the catalog.
    void remove() const;

private:
    friend version_stack create_version(const connection_handle& handle, long child_id, long parent_id);

    void add_media(long media_id, long parent_id) const;
    void write_order(const std::vector<long>& order) const;
    void update_members(const std::vector<long>& media_ids) const;
};

/// Items that the user has piled together.
class media_stack : public basic_stack<media_stack> {
public:
    static constexpr std::string_view type_name = "stack";
    static constexpr table_accessor member_table = get_media_stack_to_media_table;
    static constexpr table_accessor sort_table = get_media_stack_sort_table;

    /// Refuses an item of another media stack, and a version stack that is not given whole and in order.
    void set_media(const std::vector<long>& media_ids) const;

    /// As set_media, but refuses fewer than two items.
    void replace_media(const std::vector<long>& media_ids) const;

    /// The members stay in the catalog.
    void remove() const;

private:
    friend media_stack create_media_stack(const connection_handle& handle,
                                          const std::vector<long>& media_ids);
};

/// Puts the child, which must be in no stack, on top of the parent's version stack, and into the parent's
/// media stack. Starts the version stack when the parent has none.
version_stack create_version(const connection_handle& handle, long child_id, long parent_id);
media_stack create_media_stack(const connection_handle& handle, const std::vector<long>& media_ids);

/// The items, with each version stack whole and in order where its first member stands. A media stack that
/// another program has written may need this before its members can be set again.
std::vector<long> gather_versions(const connection_handle& handle, const std::vector<long>& media_ids);

/// The item that this one was made from, or 0.
long get_version_parent(const connection_handle& handle, long media_id);

/// The original at the end of the parents. A cycle is a kest::database_state_invalid_error.
long get_version_root(const connection_handle& handle, long media_id);

// The lookups of basic_stack, by kind.

version_stack get_version_stack(const connection_handle& handle, long stack_tag_id);
bool is_media_in_version_stack(const connection_handle& handle, long media_id);
long get_version_stack_id_of_media(const connection_handle& handle, long media_id);
version_stack get_version_stack_of_media(const connection_handle& handle, long media_id);

media_stack get_media_stack(const connection_handle& handle, long stack_tag_id);
bool is_media_stacked(const connection_handle& handle, long media_id);
long get_media_stack_id_of_media(const connection_handle& handle, long media_id);
media_stack get_media_stack_of_media(const connection_handle& handle, long media_id);

}  // namespace kest
