/*
 * Models the effect of an edit by rebuilding whole lists. Album edits cut the list into blocks,
 * move or drop those, and flatten the result with joined, which drops repeats. Version edits end
 * by drawing the versions together inside the media stack around them, so that they stay
 * neighbours there. Unknown ids are not handled: the at() calls throw for them.
 */
#include "plain_catalog.h"

#include <algorithm>

namespace fixtures {
namespace {

using ids = plain_catalog::ids;

template <class T>
auto find_in(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value);
}

template <class T>
bool holds(const std::vector<T>& list, const T& value) {
    return find_in(list, value) != list.end();
}

/// Each item once, where it first appears.
ids joined(const std::vector<ids>& lists) {
    ids all;
    for (const ids& list : lists) {
        for (const long id : list) {
            // The first appearance fixes the place: {1, 2} and {3, 2, 4} give {1, 2, 3, 4}.
            if (!holds(all, id)) {
                all.push_back(id);
            }
        }
    }
    return all;
}

}  // namespace

// Stops at the first stack that holds the item, so an item may be in one stack of a kind at most,
// and 0 must not be used as a stack's id.
long plain_catalog::stack_of(const stacks& kind, long id) {
    for (const auto& [stack_id, members] : kind) {
        if (holds(members, id)) {
            return stack_id;
        }
    }
    return 0;
}

ids plain_catalog::members_with(const stacks& kind, long id) {
    const long stack_id = stack_of(kind, id);
    return stack_id != 0 ? kind.at(stack_id) : ids{id};
}

ids plain_catalog::with_versions(const ids& list) const {
    std::vector<ids> runs;
    for (const long id : list) {
        runs.push_back(members_with(version_stacks, id));
    }
    return joined(runs);
}

// The media stack takes precedence; an item outside one falls back to its version stack, if the
// tag takes that.
void plain_catalog::set_tagged(long tag_id, long id, bool tagged) {
    tag& keyword = tags.at(tag_id);
    ids affected{id};
    if (keyword.takes_media_stack && stack_of(media_stacks, id) != 0) {
        affected = members_with(media_stacks, id);
    } else if (keyword.takes_version_stack) {
        affected = members_with(version_stacks, id);
    }
    // With media {2, 5, 9} and the stack {7, 5}, untagging 5 gives {2, 9}. Tagging it goes on
    // through {2, 9, 7, 5} to {2, 5, 7, 9}.
    std::erase_if(keyword.media, [&](long each) { return holds(affected, each); });
    if (tagged) {
        keyword.media = joined({keyword.media, affected});
        std::sort(keyword.media.begin(), keyword.media.end());
    }
}

ids plain_catalog::block_of(long id) const {
    return members_with(stack_of(media_stacks, id) != 0 ? media_stacks : version_stacks, id);
}

// One listed member brings in its whole block, at the place where the first member is met.
std::vector<ids> plain_catalog::blocks_of(const ids& list) const {
    std::vector<ids> blocks;
    for (const long id : list) {
        if (!holds(blocks, block_of(id))) {
            blocks.push_back(block_of(id));
        }
    }
    return blocks;
}

void plain_catalog::append_to_album(long album, const ids& list) {
    tags.at(album).media = joined(blocks_of(joined({tags.at(album).media, list})));
}

// The listed blocks trade places among themselves and the others stay put. Nothing is written
// before a refusal.
bool plain_catalog::reorder_album(long album, const ids& list) {
    std::vector<ids> blocks = blocks_of(tags.at(album).media);
    const std::vector<ids> moving = blocks_of(list);
    std::vector<std::ptrdiff_t> places;
    for (const ids& block : moving) {
        if (!holds(blocks, block)) {
            return false;
        }
        places.push_back(find_in(blocks, block) - blocks.cbegin());
    }
    // With blocks A B C D and the list D, B, the places 3 and 1 sort to 1 and 3, which gives A D C
    // B.
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < moving.size(); ++i) {
        blocks[places[i]] = moving[i];
    }
    tags.at(album).media = joined(blocks);
    return true;
}

void plain_catalog::insert_in_album(long album, long anchor, long id) {
    append_to_album(album, {id});
    if (block_of(id) != block_of(anchor)) {
        std::vector<ids> blocks = blocks_of(tags.at(album).media);
        // Taken out before the anchor is looked up, because erasing shifts the blocks behind it.
        // Without the anchor in the album, the block goes to the end.
        std::erase(blocks, block_of(id));
        blocks.insert(holds(blocks, block_of(anchor)) ? find_in(blocks, block_of(anchor)) + 1 : blocks.cend(),
                      block_of(id));
        tags.at(album).media = joined(blocks);
    }
}

void plain_catalog::remove_from_album(long album, const ids& list) {
    std::vector<ids> blocks = blocks_of(tags.at(album).media);
    for (const long id : list) {
        std::erase(blocks, block_of(id));
    }
    tags.at(album).media = joined(blocks);
}

// Equality with the expanded list rules out repeats and demands version stacks whole, in order and
// unbroken: for the versions {5, 3}, the list {5, 1, 3} expands to {5, 3, 1} and fails.
bool plain_catalog::can_stack(long stack_id, const ids& members) const {
    const auto is_free = [&](long id) { return holds({0, stack_id}, stack_of(media_stacks, id)); };
    return members.size() >= 2 && members == with_versions(members) &&
           std::all_of(members.begin(), members.end(), is_free);
}

bool plain_catalog::can_become_version(long child) const {
    return stack_of(version_stacks, child) == 0 && stack_of(media_stacks, child) == 0;
}

// The child goes on top: made from 3 in {5, 3}, item 8 gives {8, 5, 3}. The media stack is looked
// up by the parent, since the child is not in it yet.
void plain_catalog::add_version(long stack_id, long child, long parent) {
    const ids members = joined({{child}, members_with(version_stacks, parent)});
    version_stacks[stack_id] = members;
    items.at(child).made_from = parent;
    gather_in_media_stack(parent, members);
}

void plain_catalog::reorder_versions(long stack_id, const ids& order) {
    version_stacks.at(stack_id) = order;
    gather_in_media_stack(order.front(), order);
}

bool plain_catalog::remove_version(long stack_id, long id) {
    ids& members = version_stacks.at(stack_id);
    if (std::erase(members, id) == 0) {
        return false;
    }
    // What was made from the removed item now counts as made from that item's own source. This
    // must happen before the source is reset below.
    for (const long member : members) {
        if (items.at(member).made_from == id) {
            items.at(member).made_from = items.at(id).made_from;
        }
    }
    items.at(id).made_from = 0;
    // The removed item stays in the media stack, right below its former versions: {9, 8, 5, 3}
    // without version 5 becomes {9, 8, 3, 5}.
    gather_in_media_stack(id, joined({members, {id}}));
    if (members.size() == 1) {
        dissolve_versions(stack_id);
    }
    return true;
}

void plain_catalog::dissolve_versions(long stack_id) {
    for (const long member : version_stacks.at(stack_id)) {
        items.at(member).made_from = 0;
    }
    version_stacks.erase(stack_id);
}

// Each member of the run is replaced by the whole run, and joined keeps the first copy, so the run
// lands where its topmost member was.
void plain_catalog::gather_in_media_stack(long member, const ids& run) {
    if (const long stack_id = stack_of(media_stacks, member)) {
        std::vector<ids> pieces;
        for (const long id : media_stacks.at(stack_id)) {
            pieces.push_back(holds(run, id) ? run : ids{id});
        }
        media_stacks.at(stack_id) = joined(pieces);
    }
}

void plain_catalog::remove_item(long id) {
    if (const long stack_id = stack_of(version_stacks, id)) {
        remove_version(stack_id, id);
    }
    if (const long stack_id = stack_of(media_stacks, id)) {
        ids& members = media_stacks.at(stack_id);
        std::erase(members, id);
        // A stack that has shrunk to one item, or to exactly one version stack, is given up.
        if (members == members_with(version_stacks, members.front())) {
            media_stacks.erase(stack_id);
        }
    }
    for (auto& [tag_id, each] : tags) {
        std::erase(each.media, id);
    }
    items.erase(id);
}

}  // namespace fixtures
