/*
 * Finds, loads, creates and lists stacks through one set of templates, compiled here for both
 * kinds. A lookup goes from a media id through the kind's member table to the tag, which `load`
 * checks; a listing goes from the tag back through the same table. `create`, `get_rows` and
 * `new_row` are building blocks for the stack types: none of them stores a member row or calls
 * `mark_changed`, so code that changes members has to do both.
 */
#include "catalog/model/basic_stack.h"

#include "catalog/model/stacks.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/errors.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "support/text/concat.h"

namespace kest {
namespace {

using lmg_util::concat;

// Shared by `select_members` and `get_rows`, so that ids and records come in the same order, with
// the lowest index on top. The leading space separates it from the table name.
constexpr std::string_view members_in_order = " WHERE stack_tag_id = :stack_id ORDER BY media_index ASC";

// The table name is joined into the text because SQL cannot bind identifiers; the id is bound.
dbl::query select_stack_id(const connection_handle& handle, std::string_view member_table, long media_id) {
    return query_t(concat("SELECT stack_tag_id FROM ", member_table, " WHERE media_id = :media_id"), handle)
        .bind(":media_id", media_id);
}

dbl::query select_members(const tag& stack, std::string_view member_table) {
    return query_t(concat("SELECT media_id FROM ", member_table, members_in_order), stack.get_connection())
        .bind(":stack_id", stack.get_id());
}

}  // namespace

template <class Stack>
Stack basic_stack<Stack>::load(const connection_handle& handle, long stack_tag_id) {
    Stack stack;
    stack.tag_ = get_tag(handle, stack_tag_id);
    // Any tag id may be passed in. Without this check, a version stack loaded as a media stack
    // would look for its members in the wrong table.
    if (stack.tag_.get_type_name() != Stack::type_name) {
        throw database_state_invalid_error();
    }
    return stack;
}

template <class Stack>
std::optional<Stack> basic_stack<Stack>::find(const connection_handle& handle, long media_id) {
    // No row means no stack and an empty result, but a row that points to a tag of another type
    // still throws in `load`.
    const auto id = find_id(handle, media_id);
    return id ? std::optional(load(handle, *id)) : std::nullopt;
}

template <class Stack>
std::optional<long> basic_stack<Stack>::find_id(const connection_handle& handle, long media_id) {
    return select_stack_id(handle, Stack::member_table.name, media_id).first_id();
}

template <class Stack>
long basic_stack<Stack>::id_of_media(const connection_handle& handle, long media_id) {
    return select_stack_id(handle, Stack::member_table.name, media_id).single_row()[0].get_long();
}

template <class Stack>
std::vector<long> basic_stack<Stack>::get_media() const {
    return select_members(tag_, Stack::member_table.name).ids();
}

template <class Stack>
long basic_stack<Stack>::get_top() const {
    // Takes the first row of the ordered list, so the top is whichever member has the lowest
    // index.
    return select_members(tag_, Stack::member_table.name).single_row()[0].get_long();
}

template <class Stack>
Stack basic_stack<Stack>::create(const connection_handle& handle) {
    // The type name is what `load` compares later. Members live in the member table, so the tag
    // itself takes no media.
    const tag_type_t type{.type_name = std::string(Stack::type_name),
                          .media_is_ordered = true,
                          .can_tag_media = false,
                          .can_have_children = false};
    Stack stack;
    stack.tag_ = create_tag_in_namespace(get_stack_namespace(handle), "", type);
    return stack;
}

template <class Stack>
std::vector<dbl::record> basic_stack<Stack>::get_rows() const {
    const dbl::table members = Stack::member_table(get_database(get_connection()));
    return dbl::load_records(members,
                             dbl::select_from(members, members_in_order).bind(":stack_id", get_id()));
}

template <class Stack>
dbl::record basic_stack<Stack>::new_row(long media_id, long media_index) const {
    // Builds the row in memory only. The caller picks the index and must keep it in line with the
    // other members.
    dbl::record row(Stack::member_table(get_database(get_connection())));
    row["stack_tag_id"] = get_id();
    row["media_id"] = media_id;
    row["media_index"] = media_index;
    return row;
}

template <class Stack>
void basic_stack<Stack>::mark_changed(const std::vector<long>& media_ids) const {
    internal_connection& catalog = lock_connection(get_connection());
    catalog.media_changes.mark_changed(media_ids);
    // The tag is marked even when the list of media is empty.
    catalog.tag_changes.mark_changed(get_id());
}

// The templates are defined in this file only, so another kind of stack needs its own line here or
// its users won't link.
template class basic_stack<media_stack>;
template class basic_stack<version_stack>;

}  // namespace kest
