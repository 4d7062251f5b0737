/*
 * Puts the rules of hierarchy changes around the tag operations that tag_base carries out.
 * Creating and removing tags is refused while a change is open on the connection, and setting
 * children is refused unless one is open on the same namespace. Results from below come up as
 * tag_base values and are wrapped as tag or custom_tag_namespace on the way out; bases_of unwraps
 * them on the way down.
 */
#include "catalog/model/tag.h"

#include <stdexcept>

#include "catalog/model/tag_hierarchy_change.h"
#include "catalog/model/tree_walk.h"
#include "catalog/store/query.h"

namespace kest {
namespace {

std::vector<tag> as_tags(std::vector<tag_base> bases) {
    std::vector<tag> tags;
    tags.reserve(bases.size());
    for (tag_base& base : bases) {
        tags.emplace_back(std::move(base));
    }
    return tags;
}

// Throws outside a change, so the id it returns belongs to the namespace that the open change was
// begun with.
long namespace_being_changed(const connection_handle& handle) {
    if (!in_tag_hierarchy_change(handle)) {
        throw std::logic_error("You must be in a tag hierarchy change to set tag children.");
    }
    return get_tag_hierarchy_namespace(handle).get_id();
}

void require_same_namespace(long changed_id, const custom_tag_namespace& own) {
    if (own.get_id() != changed_id) {
        throw std::logic_error(
            "The tag namespace doesn't match the namespace for the current tag hierarchy change.");
    }
}

// The row is saved twice: creation stores a nameless tag, since the tag_base factories take no
// name, and set_name then writes the name.
tag create_tag(const connection_handle& handle, long parent_id, std::string_view name,
               const tag_type_t& type) {
    if (in_tag_hierarchy_change(handle)) {
        throw std::logic_error("Cannot create tags while in a tag hierarchy change.");
    }
    require_can_have_children(get_tag_base(handle, parent_id));
    tag created(type.can_tag_media
                    ? tag_base::create_taggable(handle, parent_id, type.type_name, type.media_is_ordered,
                                                type.can_have_children, type.applies_to_all_in_media_stack,
                                                type.applies_to_all_in_version_stack)
                    : tag_base::create_untaggable(handle, parent_id, type.type_name, type.can_have_children));
    created.set_name(name);
    return created;
}

}  // namespace

// Climbs from the parent upwards, so the tag itself is not considered. Reaching a top-level tag of
// another type ends the loop and throws. Each id passed goes into `walked`, which guards against
// parent links that form a circle.
custom_tag_namespace tag::get_namespace() const {
    visited_ids walked;
    for (tag_base current = *this; current.has_parent();) {
        current = current.get_parent();
        if (current.is_namespace()) {
            return custom_tag_namespace(std::move(current));
        }
        walked.visit(current.get_id());
    }
    throw database_state_invalid_error();
}

std::vector<tag> tag::get_children() const {
    return as_tags(tag_base::get_children());
}

void tag::set_children(const std::vector<tag>& children) const {
    const long changed_id = namespace_being_changed(get_connection());
    // In the middle of a change, the cached parents may lead nowhere or in a circle.
    if (!is_part_of_tag_hierarchy_change(get_connection(), get_id())) {
        // Only a tag outside the snapshot of the change needs its namespace looked up; an id in
        // the snapshot was found below the changed namespace when the change began.
        require_same_namespace(changed_id, get_namespace());
    }
    tag_base::set_children(bases_of(children));
}

void tag::remove(bool remove_references) const {
    if (in_tag_hierarchy_change(get_connection())) {
        throw std::logic_error("Cannot remove tags while in a tag hierarchy change.");
    }
    // `leave_children` is fixed to true, so a tag with children is refused, not deleted with its
    // subtree.
    tag_base::remove(/*leave_children=*/true, remove_references);
}

std::vector<tag_base> tag::bases_of(const std::vector<tag>& tags) {
    std::vector<tag_base> bases;
    bases.reserve(tags.size());
    for (const tag_base& base : tags) {
        bases.push_back(base);
    }
    return bases;
}

std::vector<tag> custom_tag_namespace::get_children() const {
    return as_tags(tag_base::get_children());
}

std::vector<long> custom_tag_namespace::get_descendant_ids() const {
    query_t children("SELECT id FROM tag_table WHERE parent_id = :parent_id", get_connection());
    // One prepared query serves the whole walk, bound anew to each parent id.
    return list_descendants(get_id(), [&](long id) { return children.bind(":parent_id", id).ids(); });
}

void custom_tag_namespace::set_children(const std::vector<tag>& children) const {
    // The argument is evaluated first, so without an open change the error is about that and not
    // about a mismatch.
    require_same_namespace(namespace_being_changed(get_connection()), *this);
    tag_base::set_children(tag::bases_of(children));
}

tag get_tag(const connection_handle& handle, long id) {
    tag_base base = get_tag_base(handle, id);
    // Namespaces share the table and the id range with tags, so the type has to be checked here.
    if (base.is_namespace()) {
        throw std::logic_error(
            "The tag id specified reference a custom tag.  It referenced a custom tag namespace");
    }
    return tag(std::move(base));
}

tag create_tag_in_namespace(const custom_tag_namespace& parent, std::string_view name,
                            const tag_type_t& type) {
    return create_tag(parent.get_connection(), parent.get_id(), name, type);
}

tag create_tag_under_tag(const tag& parent, std::string_view name, const tag_type_t& type) {
    return create_tag(parent.get_connection(), parent.get_id(), name, type);
}

}  // namespace kest
