/*
 * Finds, creates and removes namespaces by name, where a namespace is a tag stored with parent id
 * 0. The existence check is a query on the name, while fetching and removing go through the list
 * of top-level tags and throw when no name matches. The stack namespace is handled the same way,
 * under the name stack_ns.
 */
#include "catalog/model/tag_namespaces.h"

#include <stdexcept>

#include "catalog/model/tag_hierarchy_change.h"
#include "catalog/store/query.h"
#include "support/text/concat.h"

namespace kest {
namespace {

// The first match in sibling order is returned. It can be moved out because the list is a
// temporary that ends with the loop.
tag_base get_top_level_tag(const connection_handle& handle, std::string_view name) {
    for (tag_base& candidate : get_top_level_tags(handle)) {
        if (candidate.get_name() == name) {
            return std::move(candidate);
        }
    }
    throw std::runtime_error(lmg_util::concat("The custom tag namespace '", name, "' does not exist."));
}

}  // namespace

bool custom_tag_namespace_exists(const connection_handle& handle, std::string_view name) {
    return query_t("SELECT id FROM tag_table\nWHERE parent_id = 0 AND name = :name", handle)
        .bind(":name", name)
        .has_rows();
}

custom_tag_namespace get_custom_tag_namespace(const connection_handle& handle, std::string_view name) {
    return custom_tag_namespace(get_top_level_tag(handle, name));
}

custom_tag_namespace create_custom_tag_namespace(const connection_handle& handle, std::string_view name) {
    // Checked before anything is written, so a name already in use leaves no nameless row behind.
    if (custom_tag_namespace_exists(handle, name)) {
        throw std::logic_error(lmg_util::concat("There is already a custom tag namespace named ", name));
    }
    tag_base created =
        tag_base::create_untaggable(handle, 0, namespace_type_name, /*can_have_children=*/true);
    created.set_name(name);
    return custom_tag_namespace(std::move(created));
}

void remove_custom_tag_namespace(const connection_handle& handle, std::string_view name) {
    if (in_tag_hierarchy_change(handle)) {
        throw std::logic_error("Cannot remove a tag namespace while in a tag hierarchy change.");
    }
    // Refused while the namespace still has tags below it, or media or metadata of its own.
    get_top_level_tag(handle, name).remove(/*leave_children=*/true, /*remove_references=*/false);
}

bool stack_namespace_exists(const connection_handle& handle) {
    return custom_tag_namespace_exists(handle, stack_ns);
}

custom_tag_namespace get_stack_namespace(const connection_handle& handle) {
    return get_custom_tag_namespace(handle, stack_ns);
}

}  // namespace kest
