/*
 * Keeps the members of a stack together in an album's order. Each change collapses the order to
 * one top item per stack, edits that short list, and expands it again to all members before
 * storing it. An edit that names one member therefore affects its whole stack, and storing adds
 * members that the album did not hold yet.
 */
#include "catalog/util/album_order.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "catalog/model/stacks.h"

namespace kest_util {
namespace {

using kest::connection_handle;
using kest::media_stack;
using kest::version_stack;
using id_set = std::unordered_set<long>;

long top_of_version_stack(const connection_handle& handle, long item) {
    const auto stack = version_stack::find(handle, item);
    return stack ? stack->get_top() : item;
}

// A media stack takes precedence. The version stack counts only for an item without one, and an
// item in neither is its own top.
long top_of_stack(const connection_handle& handle, long item) {
    const auto stack = media_stack::find(handle, item);
    return stack ? stack->get_top() : top_of_version_stack(handle, item);
}

media_ids members_of_stack(const connection_handle& handle, long item) {
    if (const auto stack = media_stack::find(handle, item)) {
        return stack->get_media();
    }
    const auto stack = version_stack::find(handle, item);
    return stack ? stack->get_media() : media_ids{item};
}

// Each top keeps the place of its first appearance. If 2 and 3 share the top 2, then 3, 1, 2
// becomes 2, 1.
media_ids collapse(const connection_handle& handle, const media_ids& items,
                   long (*top_of)(const connection_handle&, long)) {
    media_ids tops;
    id_set seen;
    for (const long item : items) {
        if (const long top = top_of(handle, item); seen.insert(top).second) {
            tops.push_back(top);
        }
    }
    return tops;
}

media_ids collapsed(const kest::tag& album, const media_ids& items) {
    return collapse_to_first_stack_media(album.get_connection(), items);
}

// Pass tops without repeats, since two members of one stack would store all its members twice.
media_ids store_expanded(const kest::tag& album, const media_ids& tops) {
    media_ids order = expand_to_stack_members(album.get_connection(), tops);
    album.set_media_order(order);
    return order;
}

media_ids without(media_ids items, const media_ids& unwanted) {
    const id_set ids(unwanted.begin(), unwanted.end());
    std::erase_if(items, [&](long item) { return ids.contains(item); });
    return items;
}

}  // namespace

media_ids collapse_to_first_stack_media(const connection_handle& handle, const media_ids& items) {
    return collapse(handle, items, top_of_stack);
}

media_ids collapse_to_first_version_stack_media(const connection_handle& handle, const media_ids& items) {
    return collapse(handle, items, top_of_version_stack);
}

media_ids expand_to_stack_members(const connection_handle& handle, const media_ids& items) {
    media_ids expanded;
    for (const long item : items) {
        const media_ids members = members_of_stack(handle, item);
        expanded.insert(expanded.end(), members.begin(), members.end());
    }
    return expanded;
}

void reorder_album_media(const kest::tag& album, const media_ids& order) {
    media_ids tops = collapsed(album, album.get_ordered_media());
    const media_ids moving = collapsed(album, order);
    const id_set moving_ids(moving.begin(), moving.end());
    auto next = moving.begin();
    // The moved stacks share out the places they already hold, and the others stay put. Tops 1, 2,
    // 3, 4 with the order 4, 2 become 1, 4, 3, 2. Both lists are free of repeats, so next cannot
    // run past its end.
    for (long& top : tops) {
        if (moving_ids.contains(top)) {
            top = *next++;
        }
    }
    // A leftover entry matched no place in the album. The throw comes before anything is stored.
    if (next != moving.end()) {
        throw std::logic_error("The original order contained media not in the album.");
    }
    store_expanded(album, tops);
}

void append_album_media(const kest::tag& album, const media_ids& items) {
    media_ids order = album.get_ordered_media();
    order.insert(order.end(), items.begin(), items.end());
    // Collapsing keeps first appearances, so stacks already in the album do not move: 1, 2 with 1,
    // 3 appended gives 1, 2, 3.
    store_expanded(album, collapsed(album, order));
}

void insert_album_media_after(const kest::tag& album, long anchor, long item) {
    const long anchor_top = top_of_stack(album.get_connection(), anchor);
    const long item_top = top_of_stack(album.get_connection(), item);
    // A stack cannot follow itself. Appending leaves it in place, or puts it at the end when the
    // album lacks it.
    if (item_top == anchor_top) {
        append_album_media(album, {item});
        return;
    }
    // The item is taken out before the anchor is looked up, so the position found is valid for the
    // insert. Without the anchor in the album, the item goes to the end.
    media_ids tops = without(collapsed(album, album.get_ordered_media()), {item_top});
    const auto found = std::find(tops.begin(), tops.end(), anchor_top);
    tops.insert(found == tops.end() ? found : found + 1, item_top);
    store_expanded(album, tops);
}

media_ids remove_album_media(const kest::tag& album, const media_ids& items) {
    const media_ids before = album.get_ordered_media();
    const media_ids after = store_expanded(album, without(collapsed(album, before), collapsed(album, items)));
    // Returns what actually left the album, in its former order, including stack members that the
    // caller did not name.
    return without(before, after);
}

}  // namespace kest_util
