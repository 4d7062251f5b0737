// Walking and changing the tree of tags. Nothing here recurses: a tree may be deeper than the stack.

#include <stdexcept>
#include <unordered_set>

#include "catalog/model/tag_base.h"
#include "catalog/model/tree_walk.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "support/text/concat.h"
#include "support/timer.h"

namespace kest {
namespace {

// Stands for "no parent" in parent_id. It is not the id of a tag, so the upward walks must stop on
// reaching it and not try to load it.
constexpr long top_level = 0;
// Shared by the query for ids and the one for whole tags, so that both list children alike. Rows
// with an equal sibling_index come in no defined order, as can happen among tags that set_children
// has detached, which all get 0.
constexpr std::string_view children_in_order = "\n WHERE parent_id = :parent_id\n ORDER BY sibling_index";

std::vector<tag_base> get_tags_under(const connection_handle& handle, long parent_id) {
    const dbl::table table = get_tag_table(get_database(handle));
    std::vector<tag_base> tags;
    for (const dbl::query_row& row :
         dbl::select_from(table, children_in_order).bind(":parent_id", parent_id)) {
        tags.push_back(get_tag_base(handle, table, row));
    }
    return tags;
}

dbl::record load_row(const connection_handle& handle, long id) {
    return dbl::load_record(get_tag_table(get_database(handle)), id);
}

// Saves the new place but does not mark the tag changed, so a cached object keeps showing its old
// parent until a caller marks the id.
void place(const connection_handle& handle, long id, long parent_id, long sibling_index) {
    dbl::record row = load_row(handle, id);
    row["parent_id"] = parent_id;
    row["sibling_index"] = sibling_index;
    row.save();
}

// Numbers the ids from 0 in list order, whatever they held before: {8, 5} gives 8 the index 0 and
// 5 the index 1. An id listed twice ends at its later position.
void place_in_order(const connection_handle& handle, const std::vector<long>& ids, long parent_id) {
    long sibling_index = 0;
    for (const long id : ids) {
        place(handle, id, parent_id, sibling_index++);
        lock_connection(handle).tag_changes.mark_changed(id);
    }
}

/// Judged by the stored rows, since the cache still shows a detached tag under its old parent.
void refuse_own_ancestors(const connection_handle& handle, long parent_id,
                          const std::unordered_set<long>& child_ids) {
    // The walk begins at the parent itself, so a tag given as its own child is caught too. With 1
    // above 2 above 3, making 1 a child of 3 walks 3, 2, 1 and throws at 1.
    visited_ids walked;
    for (long id = parent_id; id != top_level; id = load_tag_base(handle, id).get_parent_id()) {
        if (child_ids.contains(id)) {
            throw std::logic_error("A tag cannot become a child of itself or of one of its descendants.");
        }
        walked.visit(id);
    }
}

}  // namespace

void require_can_have_children(const tag_base& tag) {
    if (!tag.get_can_have_children()) {
        throw std::logic_error("This tag cannot have children.");
    }
}

tag_base tag_base::get_parent() const {
    if (!has_parent()) {
        throw std::logic_error("Attempted to get the parent tag for a top level tag.");
    }
    return get_tag_base(handle_, get_parent_id());
}

// Climbs until a tag has no parent and returns the last id passed. With 1 above 2 above 3, tag 3
// gives 1, while tag 1 itself gives 0, not its own id.
long tag_base::get_namespace_id() const {
    visited_ids walked;
    long highest = top_level;
    for (long id = get_parent_id(); id != top_level; id = get_tag_base(handle_, id).get_parent_id()) {
        walked.visit(id);
        highest = id;
    }
    return highest;
}

std::vector<long> tag_base::get_child_ids(const connection_handle& handle, long parent_id) {
    return query_t(lmg_util::concat("SELECT id FROM tag_table", children_in_order), handle)
        .bind(":parent_id", parent_id)
        .ids();
}

std::vector<tag_base> tag_base::get_children() const {
    return get_can_have_children() ? get_tags_under(handle_, get_id()) : std::vector<tag_base>();
}

std::vector<tag_base> get_top_level_tags(const connection_handle& handle) {
    return get_tags_under(handle, top_level);
}

std::vector<long> tag_base::get_all_descendant_ids() const {
    const nub::timer timer("kest::tag_Base::get_all_descendant_ids");
    return list_descendants(get_id(), [this](long id) {
        const bool can_have_children =
            (id == get_id() ? *this : get_tag_base(handle_, id)).get_can_have_children();
        return can_have_children ? get_child_ids(handle_, id) : std::vector<long>();
    });
}

void tag_base::set_children(const std::vector<tag_base>& children) const {
    // Both checks come before the first write, so a refused call leaves the tree as it was. The
    // flag is read from the stored tag, not from this snapshot.
    require_can_have_children(load_tag_base(handle_, get_id()));
    std::vector<long> ids;
    for (const tag_base& child : children) {
        ids.push_back(child.get_id());
    }
    const std::unordered_set<long> staying(ids.begin(), ids.end());
    refuse_own_ancestors(handle_, get_id(), staying);

    // Read through the cache, which goes on showing the detached ones in their namespace.
    for (const tag_base& former : get_tags_under(handle_, get_id())) {
        if (!staying.contains(former.get_id())) {
            place(handle_, former.get_id(), top_level, 0);
        }
    }
    place_in_order(handle_, ids, get_id());
}

void tag_base::remove(bool leave_children, bool remove_references) const {
    mark_changed();
    // This snapshot may be older than the tag's place in the tree.
    const tag_base stored = load_tag_base(handle_, get_id());
    // With leave_children set, a tag that has children is refused. Without it, the whole subtree
    // is deleted.
    if (leave_children && stored.has_children()) {
        throw std::logic_error(
            "Cannot delete a tag with children.  All child tags should be either moved or removed before "
            "deleting a tag.");
    }

    std::vector<long> doomed = stored.get_all_descendant_ids();
    doomed.insert(doomed.begin(), get_id());
    // Descendants are listed level by level, so going backwards deletes children before their
    // parent. With 2 and 3 under 1, and 4 under 2, the list 1, 2, 3, 4 is deleted as 4, 3, 2, 1.
    for (auto id = doomed.rbegin(); id != doomed.rend(); ++id) {
        lock_connection(handle_).tag_changes.mark_changed(*id);
        load_row(handle_, *id)
            .remove(remove_references ? dbl::on_reference::cascade : dbl::on_reference::refuse);
    }
    // Closes the gap among the remaining siblings, under the stored parent.
    place_in_order(handle_, get_child_ids(handle_, stored.get_parent_id()), stored.get_parent_id());
}

}  // namespace kest
