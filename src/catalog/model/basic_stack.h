#pragma once

#include <optional>
#include <vector>

#include "catalog/model/tag.h"

namespace kest {

/// What both kinds of stack have in common: a tag in the stack namespace, which gives the stack its id,
/// change id and metadata, and a table that lists the members from the top down. `Stack` names the tag's type
/// and the tables. An item is in at most one stack of each kind.
template <class Stack>
class basic_stack {
public:
    /// Throws kest::database_state_invalid_error when the tag is not of this kind.
    static Stack load(const connection_handle& handle, long stack_tag_id);

    // The stack that holds the item, if there is one.
    static std::optional<Stack> find(const connection_handle& handle, long media_id);
    static std::optional<long> find_id(const connection_handle& handle, long media_id);

    /// Throws std::runtime_error when the item is in no stack of this kind.
    static long id_of_media(const connection_handle& handle, long media_id);

    long get_id() const { return tag_.get_id(); }
    connection_handle get_connection() const { return tag_.get_connection(); }
    std::vector<long> get_media() const;

    /// The first member. Throws std::runtime_error for a stack without members.
    long get_top() const;

protected:
    /// A new stack without members.
    static Stack create(const connection_handle& handle);

    std::vector<dbl::record> get_rows() const;
    dbl::record new_row(long media_id, long media_index) const;

    /// Marks the items and the stack's tag.
    void mark_changed(const std::vector<long>& media_ids) const;

    tag tag_;
};

}  // namespace kest
