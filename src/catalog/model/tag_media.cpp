// The links between tags and media.

#include <map>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "catalog/model/stacks.h"
#include "catalog/model/tag_base.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "support/timer.h"

namespace kest {
namespace {

/// Asks the cache, which throws for a tag that was removed or rolled back after the snapshot was taken.
void require_can_tag_media(const tag_base& tag) {
    if (!get_tag_base(tag.get_connection(), tag.get_id()).get_can_tag_media()) {
        throw std::logic_error("Cannot tag media with this tag.");
    }
}

// The order flag comes from this snapshot, while the check that follows asks the cached tag.
void require_can_order_media(const tag_base& tag) {
    if (!tag.get_media_is_ordered()) {
        throw std::logic_error("Attempted to order media in an unordered tag.");
    }
    require_can_tag_media(tag);
}

// Neither looks for an existing link nor marks anything as changed; both are left to the callers.
void add_link(const connection_handle& handle, long tag_id, long media_id, long media_index) {
    dbl::record link(get_tag_to_media_table(get_database(handle)));
    link["media_id"] = media_id;
    link["tag_id"] = tag_id;
    link["media_index"] = media_index;
    link.save();
}

void remove_links(const dbl::table& links, const dbl::query& rows) {
    for (dbl::record& link : dbl::load_records(links, rows)) {
        link.remove(dbl::on_reference::refuse);
    }
}

// A top-level tag has namespace id 0, so `top` itself is dropped too if an item carries it, along
// with the tags of other namespaces.
std::vector<long> keep_in_namespace(const tag_base& top, std::vector<long> tag_ids) {
    std::erase_if(tag_ids, [&](long id) {
        return get_tag_base(top.get_connection(), id).get_namespace_id() != top.get_id();
    });
    return tag_ids;
}

/// The tags that at least `wanted` of the items carry, by ascending id.
std::vector<long> tags_carried_by(const connection_handle& handle, const std::set<long>& media_ids,
                                  std::size_t wanted) {
    // Counts the links per tag. If items 1 and 2 both carry tag 7 and only item 1 carries tag 9,
    // `wanted` = 2 gives 7, and `wanted` = 1 gives 7 and 9. The items come as a set so that a
    // repeated one is not counted twice. Without items there are no tags, even when `wanted` is 0.
    std::map<long, std::size_t> carriers;
    for (const long media_id : media_ids) {
        for (const long tag_id : get_tags_on_media(handle, media_id)) {
            ++carriers[tag_id];
        }
    }
    std::vector<long> tag_ids;
    for (const auto& [tag_id, count] : carriers) {
        if (count >= wanted) {
            tag_ids.push_back(tag_id);
        }
    }
    return tag_ids;
}

}  // namespace

bool tag_base::has_media(long media_id) const {
    return query_t(
               "SELECT media_id FROM tag_to_media_table\nWHERE media_id = :media_id AND tag_id = :tag_id "
               "LIMIT 1",
               handle_)
        .bind(":media_id", media_id)
        .bind(":tag_id", get_id())
        .has_rows();
}

// With both flags set, the media stack goes first, and the version stack is tried only for an item
// in no media stack. An item in neither stands for itself alone.
std::vector<long> tag_base::expand_media_for_stacks(long media_id) const {
    if (get_applies_to_all_in_media_stack()) {
        if (const auto stack = media_stack::find(handle_, media_id)) {
            return stack->get_media();
        }
    }
    if (get_applies_to_all_in_version_stack()) {
        if (const auto stack = version_stack::find(handle_, media_id)) {
            return stack->get_media();
        }
    }
    return {media_id};
}

void tag_base::add_media(long media_id) const {
    if (get_media_is_ordered()) {
        throw std::logic_error("Attempted to tag media without ordering it on an ordered tag.");
    }
    require_can_tag_media(*this);
    for (const long id : expand_media_for_stacks(media_id)) {
        // Items that already have the tag are neither linked again nor marked. For a stack of 11,
        // 12 and 13 where 12 has the tag, only 11 and 13 get a link.
        if (!has_media(id)) {
            // The index has no meaning on an unordered tag, so each link gets 0.
            add_link(handle_, get_id(), id, 0);
            lock_connection(handle_).media_changes.mark_changed(id);
            lock_connection(handle_).tag_changes.mark_links_changed(get_id());
        }
    }
}

void tag_base::remove_media(long media_id) const {
    if (get_media_is_ordered()) {
        throw std::logic_error("Attempted to untag media on an ordered tag.  Use set_media_order instead.");
    }
    const dbl::table links = get_tag_to_media_table(get_database(handle_));
    // Goes by the stack as it is now, which may differ from the one the tag was given to. An item
    // without the tag has no links to remove.
    for (const long id : expand_media_for_stacks(media_id)) {
        remove_links(links, dbl::select_from(links, " WHERE tag_id = :tag_id AND media_id = :media_id")
                                .bind(":tag_id", get_id())
                                .bind(":media_id", id));
        lock_connection(handle_).media_changes.mark_changed(id);
        mark_changed();
    }
}

std::vector<long> tag_base::get_ordered_media() const {
    if (!get_media_is_ordered()) {
        throw std::logic_error("Cannot get ordered media from an unordered tag.");
    }
    return query_t("SELECT media_id FROM tag_to_media_table WHERE tag_id = :tag_id ORDER BY media_index ASC",
                   handle_)
        .bind(":tag_id", get_id())
        .ids();
}

void tag_base::insert_ordered_media(const std::vector<long>& media_ids, bool mark) const {
    require_can_order_media(*this);
    if (media_ids.empty()) {
        return;
    }
    const std::vector<long> sequence = get_ordered_media();
    const std::unordered_set<long> present(sequence.begin(), sequence.end());
    // The count is the next free index as long as the stored ones run from 0 without a gap. With 4
    // and 9 in the sequence, adding 9 and 6 skips 9 and puts 6 at index 2.
    auto media_index = static_cast<long>(sequence.size());
    for (const long id : media_ids) {
        if (!present.contains(id)) {
            add_link(handle_, get_id(), id, media_index++);
            // set_media_order passes false because it has already marked the items that need it.
            if (mark) {
                lock_connection(handle_).media_changes.mark_changed(id);
            }
        }
    }
    if (mark) {
        mark_changed();
    }
}

void tag_base::set_media_order(const std::vector<long>& media_ids) const {
    require_can_order_media(*this);
    // Ends up holding the items in just one of the two sequences. Going from 1, 2, 3 to 3, 1, 4
    // starts with 3, 1, 4; the former 1 and 3 are erased and 2 is inserted, which leaves 2 and 4.
    // The former sequence has to be read before the links are removed below.
    std::unordered_set<long> added_or_dropped(media_ids.begin(), media_ids.end());
    for (const long former : get_ordered_media()) {
        if (added_or_dropped.erase(former) == 0) {
            added_or_dropped.insert(former);
        }
    }
    const dbl::table links = get_tag_to_media_table(get_database(handle_));
    remove_links(links, dbl::select_from(links, " WHERE tag_id = :tag_id").bind(":tag_id", get_id()));
    for (const long id : added_or_dropped) {
        lock_connection(handle_).media_changes.mark_changed(id);
    }
    // Done here because the insertion is told not to mark, and returns at once for an empty list,
    // which leaves the tag without media.
    mark_changed();
    // With the old links gone nothing counts as present, so the items are numbered from 0 in the
    // order of the list.
    insert_ordered_media(media_ids, false);
}

// Covers the tags of all namespaces, in no particular order.
std::vector<long> get_tags_on_media(const connection_handle& handle, long media_id) {
    const nub::timer timer("kest/tag_base/get_tags_on_media");
    return query_t("SELECT tag_id FROM tag_to_media_table\nWHERE media_id = :media_id", handle)
        .bind(":media_id", media_id)
        .ids();
}

std::vector<long> tag_base::get_tags_on_media(long media_id) const {
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return keep_in_namespace(*this, kest::get_tags_on_media(handle_, media_id));
}

std::vector<long> tag_base::get_tags_on_media_list(const std::vector<long>& media_ids) const {
    const std::set<long> distinct(media_ids.begin(), media_ids.end());
    // The threshold is the number of distinct items. A list of 8, 8 asks for one carrier; with the
    // length of the list it would ask for two and find none.
    return keep_in_namespace(*this, tags_carried_by(handle_, distinct, distinct.size()));
}

std::vector<long> tag_base::get_tags_on_id_table(const std::vector<long>& media_ids) const {
    return keep_in_namespace(*this, tags_carried_by(handle_, {media_ids.begin(), media_ids.end()}, 1));
}

}  // namespace kest
