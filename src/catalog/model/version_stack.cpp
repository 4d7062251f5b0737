/*
 * Builds and edits version stacks, in which each member row holds a position and the id of its
 * parent version, 0 for a root. A change first rewrites the member rows, then update_members
 * refreshes both sorters and marks the media changed. After that, create_version, reorder_media
 * and remove_media also rewrite the media stack around the versions, so that they stand together
 * in it. The lookups at the end work on the stored parent links and on the stack an item belongs
 * to.
 */
#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "catalog/model/stack_sorter.h"
#include "catalog/model/stacks.h"
#include "catalog/model/tree_walk.h"
#include "catalog/store/query.h"

namespace kest {
namespace {

constexpr std::size_t fewest_members = 2;

std::vector<long> sorted(std::vector<long> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

/// If `member` is in a media stack, makes `run` stand there together, where the first of its items stood.
void rewrite_run_in_media_stack(const connection_handle& handle, long member, const std::vector<long>& run) {
    const auto pile = media_stack::find(handle, member);
    if (!pile) {
        return;
    }
    const std::unordered_set<long> run_ids(run.begin(), run.end());
    const auto is_in_run = [&](long id) { return run_ids.contains(id); };
    std::vector<long> order = pile->get_media();
    // Everything before the first run item lies outside the run, so this index still fits after
    // the erase. With the order 1, 2, 3, 4 and the run 5, 2, the index is 1, the erase leaves 1,
    // 3, 4, and the result is 1, 5, 2, 3, 4. The caller must pass a run that shares an item with
    // the pile.
    const auto position = std::find_if(order.begin(), order.end(), is_in_run) - order.begin();
    std::erase_if(order, is_in_run);
    order.insert(order.begin() + position, run.begin(), run.end());
    // Other version stacks in the same pile are gathered too, so each of them also stays in one
    // piece.
    pile->replace_media(gather_versions(handle, order));
}

}  // namespace

version_stack create_version(const connection_handle& handle, long child_id, long parent_id) {
    if (is_media_in_version_stack(handle, child_id)) {
        throw std::logic_error("Cannot create a version for a child that is already in a version.");
    }
    if (is_media_stacked(handle, child_id)) {
        throw std::logic_error("Can't create a version_stack if the child is in a media_stack.");
    }
    auto stack = version_stack::find(handle, parent_id);
    // A parent without a stack gets a new one, which it enters first as the root with parent 0.
    // The child then goes in front of it.
    if (!stack) {
        stack = version_stack::create(handle);
        stack->add_media(parent_id, 0);
    }
    stack->add_media(child_id, parent_id);

    const std::vector<long> members = stack->get_media();
    if (members.size() < fewest_members) {
        throw std::logic_error(
            "An internal logic error in kest has been encountered.  Expected at least 2 media in a version "
            "stack.");
    }
    rewrite_run_in_media_stack(handle, parent_id, members);
    return *stack;
}

void version_stack::add_media(long media_id, long parent_id) const {
    std::vector<long> order = get_media();
    // The newest member goes to the front. Adding 9 to a stack of 4, 3 moves 4 to index 1 and 3 to
    // index 2, and the new row then takes 0. write_order accepts 9 although it has no row yet.
    order.insert(order.begin(), media_id);
    write_order(order);
    dbl::record row = new_row(media_id, 0);
    row["parent_id"] = parent_id;
    row.save();
    update_members(order);
}

void version_stack::reorder_media(const std::vector<long>& order) const {
    // Comparing sorted copies also catches repeats: 3, 3 does not pass for 3, 4.
    if (sorted(order) != sorted(get_media())) {
        throw std::logic_error("Cannot add or remove media in a version stack using reorder_media");
    }
    write_order(order);
    update_members(order);
    if (!order.empty()) {
        rewrite_run_in_media_stack(get_connection(), order.front(), order);
    }
}

void version_stack::remove_media(long media_id) const {
    std::vector<long> order = get_media();
    if (std::erase(order, media_id) == 0) {
        throw std::logic_error("Cannot remove media from a version stack that it is not in.");
    }
    // The removed item stays in the list, at the end, so that its sorters are refreshed and it
    // lands right behind its former stack in a media stack.
    order.push_back(media_id);

    // The list still counts the removed item, so a size of 2 means that one member would be left.
    // The whole stack is then dissolved.
    if (order.size() <= fewest_members) {
        remove();
    } else {
        // Read before the row is deleted. The children of the removed version move up to its
        // parent: with 3 made from 2 and 2 from 1, removing 2 leaves 3 under 1. Removing a root
        // gives its children the parent 0.
        const long heir = get_version_parent(get_connection(), media_id);
        for (dbl::record& row : get_rows()) {
            if (row.get("media_id") == media_id) {
                row.remove(dbl::on_reference::refuse);
            } else if (row.get("parent_id") == media_id) {
                row["parent_id"] = heir;
                row.save();
            }
        }
        write_order(order);
        update_members(order);
    }
    if (order.size() > 1) {
        rewrite_run_in_media_stack(get_connection(), media_id, order);
    }
}

void version_stack::remove() const {
    // Must be read before the tag goes, because the member rows are removed along with it as
    // references.
    const std::vector<long> members = get_media();
    tag_.remove(/*remove_references=*/true);
    update_members(members);
}

/// Gives each stored member its position in `order`, which may also name items that have no row.
void version_stack::write_order(const std::vector<long>& order) const {
    std::unordered_map<long, long> positions;
    for (const long id : order) {
        // A repeated id keeps its first position and leaves no gap.
        positions.emplace(id, static_cast<long>(positions.size()));
    }
    for (dbl::record& row : get_rows()) {
        // Throws std::out_of_range if a stored member is not in the order, so callers must pass at
        // least all current members.
        row["media_index"] = positions.at(row.get("media_id").get_long());
        row.save();
    }
}

void version_stack::update_members(const std::vector<long>& media_ids) const {
    for (const long id : media_ids) {
        get_media_stack_sorter(get_connection()).update_media(id, /*propagate=*/false);
        get_version_stack_sorter(get_connection()).update_media(id, /*propagate=*/false);
    }
    mark_changed(media_ids);
}

// Puts a whole version stack where its first item appears and skips its later ones. If 4, 2 is a
// version stack, then 1, 2, 3, 4 becomes 1, 4, 2, 3. Versions that were not in the input are added
// as well.
std::vector<long> gather_versions(const connection_handle& handle, const std::vector<long>& media_ids) {
    std::vector<long> gathered;
    std::unordered_set<long> placed_stacks;
    for (const long id : media_ids) {
        if (const auto versions = version_stack::find(handle, id); !versions) {
            gathered.push_back(id);
        } else if (placed_stacks.insert(versions->get_id()).second) {
            const std::vector<long> run = versions->get_media();
            gathered.insert(gathered.end(), run.begin(), run.end());
        }
    }
    return gathered;
}

// Gives 0 both for a root version and for an item in no version stack.
long get_version_parent(const connection_handle& handle, long media_id) {
    return query_t("SELECT parent_id FROM version_stack_to_media_table WHERE media_id = :child_id", handle)
        .bind(":child_id", media_id)
        .first_id()
        .value_or(0);
}

// Climbs the parent links until one is 0. An item without versions is its own root, and links that
// form a loop throw instead of running on.
long get_version_root(const connection_handle& handle, long media_id) {
    visited_ids walked;
    while (const long parent_id = get_version_parent(handle, media_id)) {
        walked.visit(media_id);
        media_id = parent_id;
    }
    return media_id;
}

version_stack get_version_stack(const connection_handle& handle, long stack_tag_id) {
    return version_stack::load(handle, stack_tag_id);
}

bool is_media_in_version_stack(const connection_handle& handle, long media_id) {
    return version_stack::find_id(handle, media_id).has_value();
}

long get_version_stack_id_of_media(const connection_handle& handle, long media_id) {
    return version_stack::id_of_media(handle, media_id);
}

version_stack get_version_stack_of_media(const connection_handle& handle, long media_id) {
    return get_version_stack(handle, get_version_stack_id_of_media(handle, media_id));
}

}  // namespace kest
