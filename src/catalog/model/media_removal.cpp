// Deleting a media item, so that every stack and album it was in stays whole.

#include <algorithm>
#include <stdexcept>

#include "catalog/model/media.h"
#include "catalog/model/stacks.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"

namespace kest {
namespace {

void leave_version_stack(const connection_handle& handle, long media_id) {
    if (const auto stack = version_stack::find(handle, media_id)) {
        stack->remove_media(media_id);
    }
}

// True when all the ids lie in the same version stack. The list must not be empty, as front() is
// read first; an unstacked first item gives false at once.
bool are_versions_of_one_picture(const connection_handle& handle, const std::vector<long>& media_ids) {
    const auto stack_id = version_stack::find_id(handle, media_ids.front());
    return stack_id && std::all_of(media_ids.begin(), media_ids.end(),
                                   [&](long id) { return version_stack::find_id(handle, id) == stack_id; });
}

void leave_media_stack(const connection_handle& handle, long media_id) {
    const auto stack = media_stack::find(handle, media_id);
    if (!stack) {
        return;
    }
    std::vector<long> others = stack->get_media();
    std::erase(others, media_id);
    // The size test shields the call from an empty list. With members 4, 5 and 6, where 5 and 6
    // share a version stack, removing 4 would leave one picture, so the stack ends.
    if (others.size() < 2 || are_versions_of_one_picture(handle, others)) {
        stack->remove();
    } else {
        stack->set_media(gather_versions(handle, others));
    }
}

std::vector<dbl::record> rows_naming(const dbl::table& table, std::string_view where, long media_id) {
    return dbl::load_records(table, dbl::select_from(table, where).bind(":media_id", media_id));
}

/// Takes the link out of its ordered tag, and closes the gap.
void remove_from_order(const connection_handle& handle, dbl::record link) {
    // Both queries use the same three names, so one helper binds either of them.
    const auto around_link = [&](dbl::query select) {
        return select.bind(":tag_id", link.get("tag_id"))
            .bind(":media_index", link.get("media_index"))
            .bind(":media_id", link.get("media_id"));
    };
    long position = link.get("media_index").get_long();
    const query_t count_earlier(
        "SELECT count(*) FROM tag_to_media_table\n"
        "WHERE tag_id = :tag_id AND (media_index, media_id) < (:media_index, :media_id)",
        handle);
    // Positions count from 0 without gaps, ties broken by media id, so the number of earlier links
    // must equal the link's own index. With indexes 0, 1, 1 the last link counts two before it and
    // is refused, before this tag is touched.
    if (around_link(count_earlier).first_id() != position) {
        throw std::logic_error("An unexpected database tag state was encountered.");
    }
    const dbl::table links = get_tag_to_media_table(get_database(handle));
    const dbl::query select_later =
        dbl::select_from(links,
                         "\nWHERE tag_id = :tag_id AND (media_index, media_id) > (:media_index, :media_id)"
                         "\nORDER BY media_index, media_id");
    link.remove(dbl::on_reference::refuse);
    // The later links move up by one: after index 2 goes, 3 and 4 become 2 and 3.
    for (dbl::record& later : dbl::load_records(links, around_link(select_later))) {
        later["media_index"] = position++;
        later.save();
    }
}

// Links to unordered tags have no gap to close and are left to the cascade in media::remove().
void leave_ordered_tags(const connection_handle& handle, long media_id) {
    const dbl::table links = get_tag_to_media_table(get_database(handle));
    for (const dbl::record& link : rows_naming(links, " WHERE media_id = :media_id", media_id)) {
        if (const long tag_id = link.get("tag_id").get_long();
            get_tag_base(handle, tag_id).get_media_is_ordered()) {
            remove_from_order(handle, link);
            lock_connection(handle).tag_changes.mark_changed(tag_id);
        }
    }
}

void leave_master(const connection_handle& handle, long media_id) {
    const dbl::table links = get_rendition_to_master_table(get_database(handle));
    for (dbl::record& link : rows_naming(links, " WHERE rendition_id = :media_id", media_id)) {
        link.remove(dbl::on_reference::refuse);
    }
}

}  // namespace

void media::remove(bool remove_references) {
    if (is_master() && !get_rendition_ids().empty()) {
        throw std::logic_error("Renditions must be deleted prior to deleting media");
    }
    const long id = get_id();
    lock_connection(handle_).media_changes.mark_changed(id);
    if (remove_references) {
        // The version stack goes first: media_stack::set_media() accepts only whole version
        // stacks, so an item still in one could not be left out alone.
        leave_version_stack(handle_, id);
        leave_media_stack(handle_, id);
        leave_ordered_tags(handle_, id);
    }
    if (!is_master()) {
        // Done whatever remove_references says, since the link to the master would otherwise make
        // the refusing removal below fail.
        leave_master(handle_, id);
    }
    row_.remove(remove_references ? dbl::on_reference::cascade : dbl::on_reference::refuse);
}

}  // namespace kest
