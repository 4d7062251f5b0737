/*
 * Changes the membership of a media stack and keeps the sorter in step. create_media_stack() and
 * replace_media() insist on at least two members, while set_media() takes any number, which lets
 * remove() empty the stack before its tag goes. Whatever the route, check_members() runs before
 * the first member row is touched. The free functions at the end look up a stack by its own id or
 * by one of its items.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include "catalog/model/stack_sorter.h"
#include "catalog/model/stacks.h"

namespace kest {
namespace {

void check_members(const media_stack& stack, const std::vector<long>& media_ids) {
    const connection_handle handle = stack.get_connection();
    for (auto next = media_ids.begin(); next != media_ids.end();) {
        // An item without a stack counts as belonging to this one, so only membership elsewhere is
        // refused.
        if (media_stack::find_id(handle, *next).value_or(stack.get_id()) != stack.get_id()) {
            throw std::logic_error(
                "Could not set the stack media, since some of the media was already stacked.");
        }
        const auto versions = version_stack::find(handle, *next);
        const std::vector<long> run = versions ? versions->get_media() : std::vector{*next};
        // Version stack 7, 8, 9 must appear in exactly that order without a break: 3, 7, 8, 9
        // passes, while 7, 9, 8 and 7, 8 are refused. The search resumes behind the run; an empty
        // run would never advance, hence its test below.
        const auto [missing, after_run] = std::mismatch(run.begin(), run.end(), next, media_ids.end());
        if (run.empty() || missing != run.end()) {
            throw std::logic_error(
                "If media in a version_stack is stacked, it must all be added to the stack");
        }
        next = after_run;
    }
}

}  // namespace

media_stack create_media_stack(const connection_handle& handle, const std::vector<long>& media_ids) {
    media_stack stack = media_stack::create(handle);
    stack.replace_media(media_ids);
    return stack;
}

void media_stack::set_media(const std::vector<long>& media_ids) const {
    // Loaded again, which throws for a stack that has ended or was rolled back.
    check_members(load(get_connection(), get_id()), media_ids);
    // Old and new members alike: going from 1, 2, 3 to 2, 4 updates all four.
    std::set<long> affected(media_ids.begin(), media_ids.end());
    for (dbl::record& row : get_rows()) {
        affected.insert(row.get("media_id").get_long());
        row.remove(dbl::on_reference::refuse);
    }
    long media_index = 0;
    for (const long id : media_ids) {
        new_row(id, media_index++).save();
    }
    for (const long id : affected) {
        get_media_stack_sorter(get_connection()).update_media(id, /*propagate=*/false);
    }
    mark_changed({affected.begin(), affected.end()});
}

void media_stack::replace_media(const std::vector<long>& media_ids) const {
    if (media_ids.size() < 2) {
        throw std::logic_error("A media_stack must be comprised of at least 2 media.");
    }
    set_media(media_ids);
}

void media_stack::remove() const {
    set_media({});
    tag_.remove(/*remove_references=*/true);
}

media_stack get_media_stack(const connection_handle& handle, long stack_tag_id) {
    return media_stack::load(handle, stack_tag_id);
}

bool is_media_stacked(const connection_handle& handle, long media_id) {
    return media_stack::find_id(handle, media_id).has_value();
}

long get_media_stack_id_of_media(const connection_handle& handle, long media_id) {
    return media_stack::id_of_media(handle, media_id);
}

media_stack get_media_stack_of_media(const connection_handle& handle, long media_id) {
    return get_media_stack(handle, get_media_stack_id_of_media(handle, media_id));
}

}  // namespace kest
