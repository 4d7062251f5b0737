#pragma once

#include <optional>

#include "catalog/model/media.h"
#include "catalog/model/stacks.h"

namespace kest {

/// Keeps the sort table of one kind of stack. Browsing by date must keep a stack together, so the table
/// holds, for every item, the dates of the top of its stack, or its own when it is in none.
template <class Stack>
class stack_sorter {
public:
    stack_sorter() = default;
    explicit stack_sorter(connection_handle handle) : handle_(std::move(handle)) {}

    bool is_valid() const noexcept { return handle_ != nullptr; }

    /// Adds the row of a new item, with its own dates.
    void add_media(const media& item) const;

    /// Brings the item's row up to date, adding it when it is missing. With `propagate`, the top of a stack
    /// brings the rows of all members with it.
    void update_media(long media_id, bool propagate) const;

    /// The same, for an item whose snapshot holds its stored dates.
    void update_media(const media& item, bool propagate) const;

    /// The item's own dates when it has no row.
    date_range get_range(long media_id) const;

private:
    std::optional<dbl::record> find_row(long media_id) const;
    void write_row(long media_id, const date_range& range) const;

    connection_handle handle_;
};

using media_stack_sorter = stack_sorter<media_stack>;
using version_stack_sorter = stack_sorter<version_stack>;

inline media_stack_sorter get_media_stack_sorter(const connection_handle& handle) {
    return media_stack_sorter(handle);
}

inline version_stack_sorter get_version_stack_sorter(const connection_handle& handle) {
    return version_stack_sorter(handle);
}

// The two date columns that the media table and the sort tables share.
date_range read_date_range(const dbl::record& row);
void write_date_range(dbl::record& row, const date_range& range);

}  // namespace kest
