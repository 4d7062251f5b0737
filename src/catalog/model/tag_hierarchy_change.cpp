/*
 * Guards the moving of tags within one namespace by comparing its tags before and after. Beginning
 * a change stores the namespace and the sorted ids of the tags below it on the connection. While
 * it is open, the queries here let other code check whether a change is running and which tags
 * belong to it. Finishing collects the ids again and closes the change only if they are the same.
 */
#include "catalog/model/tag_hierarchy_change.h"

#include <algorithm>
#include <stdexcept>

#include "catalog/store/internal_connection.h"

namespace kest {
namespace {

// Each tag comes before its descendants. A tag given along with its own ancestor is listed twice,
// and so counted twice by count_tags.
std::vector<long> with_descendants(const std::vector<tag>& tags) {
    std::vector<long> ids;
    for (const tag& each : tags) {
        const std::vector<long> descendants = each.get_all_descendant_ids();
        ids.push_back(each.get_id());
        ids.insert(ids.end(), descendants.begin(), descendants.end());
    }
    return ids;
}

std::vector<long> sorted_ids_in(const custom_tag_namespace& tag_namespace) {
    std::vector<long> ids = with_descendants(tag_namespace.get_children());
    // Moving tags changes the order in which they are found. Sorting makes the two lists
    // comparable and is what the binary search for a tag needs.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

void begin_tag_hierarchy_change(const connection_handle& handle, const custom_tag_namespace& tag_namespace) {
    internal_connection& catalog = lock_connection(handle);
    if (!tag_namespace.is_valid()) {
        throw std::logic_error("Can't change the tag hierarchy on an invalid namespace");
    }
    // Collected before the assignment, so that a failure here leaves a change that is already open
    // as it was.
    std::vector<long> ids = sorted_ids_in(tag_namespace);
    catalog.hierarchy_change = {std::make_shared<custom_tag_namespace>(tag_namespace), std::move(ids)};
}

void finish_tag_hierarchy_change(const connection_handle& handle) {
    auto& change = lock_connection(handle).hierarchy_change;
    if (!change) {
        throw std::logic_error("Attempted to finish a tag hierarchy change without starting it.");
    }
    // Compares the ids and not just their number: 3, 5, 8 at the start and 3, 5, 9 now is refused,
    // as is 3, 5.
    if (sorted_ids_in(*change->tag_namespace) != change->tag_ids) {
        throw std::logic_error(
            "Could not change the tag hierarchy, since the namespace tag count is different than when we "
            "started.");
    }
    change.reset();
}

bool in_tag_hierarchy_change(const connection_handle& handle) {
    return lock_connection(handle).in_tag_hierarchy_change();
}

bool is_part_of_tag_hierarchy_change(const connection_handle& handle, long tag_id) {
    const auto& change = lock_connection(handle).hierarchy_change;
    return change && std::binary_search(change->tag_ids.begin(), change->tag_ids.end(), tag_id);
}

custom_tag_namespace get_tag_hierarchy_namespace(const connection_handle& handle) {
    const auto& change = lock_connection(handle).hierarchy_change;
    return change ? *change->tag_namespace : custom_tag_namespace();
}

int count_tags(const std::vector<tag>& tags) {
    return static_cast<int>(with_descendants(tags).size());
}

}  // namespace kest
