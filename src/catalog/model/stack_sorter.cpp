/*
 * Keeps one sort row per item, holding the date range of the item that stands on top of its stack.
 * An update finds the stack, takes the range of its top, and passes it to write_row for each
 * affected item, which creates a missing row first. Reads fall back on the item's own dates and
 * write nothing.
 */
#include "catalog/model/stack_sorter.h"

#include <stdexcept>

namespace kest {
namespace {

date_range own_range(const media& item) {
    return partial_date_range(item.get_date());
}

}  // namespace

date_range read_date_range(const dbl::record& row) {
    return {row.get("search_date_begin").get_ptime(), row.get("search_date_end").get_ptime()};
}

void write_date_range(dbl::record& row, const date_range& range) {
    row.overwrite("search_date_begin", range.first);
    row.overwrite("search_date_end", range.second);
}

template <class Stack>
void stack_sorter<Stack>::add_media(const media& item) const {
    dbl::record row(Stack::sort_table(get_database(handle_)));
    row["media_id"] = item.get_id();
    write_date_range(row, own_range(item));
    row.save();
}

template <class Stack>
void stack_sorter<Stack>::update_media(long media_id, bool propagate) const {
    update_media(load_media(handle_, media_id), propagate);
}

template <class Stack>
void stack_sorter<Stack>::update_media(const media& item, bool propagate) const {
    const long media_id = item.get_id();
    const std::optional<Stack> stack = Stack::find(handle_, media_id);
    // An item in no stack counts as its own top.
    const long top = stack ? stack->get_top() : media_id;
    // The caller's snapshot is used when it is the top, which saves a load but means that its
    // dates must be the stored ones.
    const date_range range = own_range(top == media_id ? item : load_media(handle_, top));
    // With 5 on top of 8, updating 5 with propagate writes 5's dates to both rows. Updating 8
    // writes them to 8's row alone, whatever propagate says.
    const bool whole_stack = stack.has_value() && propagate && top == media_id;
    for (const long id : whole_stack ? stack->get_media() : std::vector{media_id}) {
        write_row(id, range);
    }
}

template <class Stack>
date_range stack_sorter<Stack>::get_range(long media_id) const {
    const auto row = find_row(media_id);
    return row ? read_date_range(*row) : own_range(load_media(handle_, media_id));
}

template <class Stack>
std::optional<dbl::record> stack_sorter<Stack>::find_row(long media_id) const {
    const dbl::table table = Stack::sort_table(get_database(handle_));
    for (const auto& row :
         dbl::select_from(table, " WHERE media_id = :media_id").bind(":media_id", media_id)) {
        return dbl::record(table, row);
    }
    return std::nullopt;
}

template <class Stack>
void stack_sorter<Stack>::write_row(long media_id, const date_range& range) const {
    auto row = find_row(media_id);
    if (!row) {
        // The new row starts with the item's own dates, which the range then replaces below. It is
        // looked up again to get the stored record.
        add_media(load_media(handle_, media_id));
        row = find_row(media_id);
    }
    if (!row) {
        throw std::runtime_error("A stack sort entry was missing that shouldn't have been.");
    }
    write_date_range(*row, range);
    row->save();
}

// The member templates are defined in this source file, so each kind of stack needs its
// instantiation here to link.
template class stack_sorter<media_stack>;
template class stack_sorter<version_stack>;

}  // namespace kest
