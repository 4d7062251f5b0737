/*
 * Creates, changes and saves single rows of the tag table, and hands out tags through the
 * connection's cache or past it. New rows are filled from a tag_type_t and go through save(), as
 * do the setters by way of store(). save() completes the row, writes it and then marks the tag as
 * changed, so a write that bypasses it would leave the tag unmarked.
 */
#include "catalog/model/tag_base.h"

#include <stdexcept>

#include "catalog/model/tag_type.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"

namespace kest {
namespace {

/// Enough to walk the tree of a large catalog without reading a tag twice.
constexpr int cached_tags = 50000;

tag_base create(const connection_handle& handle, long parent_id, const tag_type_t& type) {
    dbl::record row(get_tag_table(get_database(handle)));
    row["parent_id"] = parent_id;
    row["type_name"] = type.type_name;
    row["media_is_ordered"] = type.media_is_ordered;
    row["can_tag_media"] = type.can_tag_media;
    row["can_have_children"] = type.can_have_children;
    row["applies_to_all_in_media_stack"] = type.applies_to_all_in_media_stack;
    row["applies_to_all_in_version_stack"] = type.applies_to_all_in_version_stack;
    tag_base tag(std::move(row), handle);
    tag.save();
    return tag;
}

// `load` runs when the cache has to be filled. The type's name is part of the key, which keeps
// tags apart from other cached objects with the same id; the cast throws if the entry holds
// anything but a tag_base.
template <class Load>
tag_base get_cached_tag(const connection_handle& handle, long id, const Load& load) {
    static const name_t type_name(typeid(tag_base).name());
    const auto load_any = [&](long) { return boost::any(load()); };
    return boost::any_cast<tag_base>(get_cached_object(type_name, id, cached_tags, handle, load_any));
}

// Siblings at 1, 2 and 5 give 6, and a parent without children gives 1, since there is no maximum
// to read. The sum is done in long long, so it cannot overflow where long has 32 bits.
long long next_sibling_index(const connection_handle& handle, long parent_id) {
    query_t last("select max(sibling_index) from tag_table where parent_id = :parent_id", handle);
    return last.bind(":parent_id", parent_id).first_id().value_or(0) + 1LL;
}

}  // namespace

tag_base tag_base::create_taggable(const connection_handle& handle, long parent_id,
                                   std::string_view type_name, bool media_is_ordered, bool can_have_children,
                                   bool applies_to_all_in_media_stack, bool applies_to_all_in_version_stack) {
    return create(handle, parent_id,
                  {.type_name = std::string(type_name),
                   .media_is_ordered = media_is_ordered,
                   .can_tag_media = true,
                   .can_have_children = can_have_children,
                   .applies_to_all_in_media_stack = applies_to_all_in_media_stack,
                   .applies_to_all_in_version_stack = applies_to_all_in_version_stack});
}

tag_base tag_base::create_untaggable(const connection_handle& handle, long parent_id,
                                     std::string_view type_name, bool can_have_children) {
    // The flags not named here keep the defaults of tag_type_t.
    return create(handle, parent_id,
                  {.type_name = std::string(type_name),
                   .can_tag_media = false,
                   .can_have_children = can_have_children});
}

// The name is empty between the creation of a tag and its first set_name.
std::string tag_base::get_name() const {
    const dbl::entry_data name = row_.get("name");
    return name.is_empty() ? std::string() : name.get_string();
}

void tag_base::set_can_have_children(bool can_have_children) {
    // Looks up the ids by parent, because get_children() answers none for a tag whose flag is
    // already off.
    if (!can_have_children && !get_child_ids(handle_, get_id()).empty()) {
        throw std::logic_error("If a tag has child tags, you cannot set it to not have children");
    }
    store("can_have_children", can_have_children);
}

/// On a copy, so that a refused value does not slip into a later save.
void tag_base::store(std::string_view column, dbl::entry_data value) {
    lock_connection(handle_);
    tag_base changed = *this;
    changed.row_.overwrite(column, std::move(value));
    // If this throws, the assignment below is not reached and this snapshot keeps its old value.
    changed.save();
    *this = std::move(changed);
}

void tag_base::save() {
    lock_connection(handle_);
    // Only a row without an index is placed behind its siblings; later saves keep the position.
    // The parent id must be set by now, as it decides which siblings count.
    if (row_.get("sibling_index").is_empty()) {
        row_["sibling_index"] = next_sibling_index(handle_, get_parent_id());
    }
    if (row_.get("change_id").is_empty()) {
        row_["change_id"] = 0;
    }
    row_.save();
    // Has to follow the write: create() sets no id, so a new row has one to mark only once it is
    // saved.
    mark_changed();
}

void tag_base::mark_changed() const {
    lock_connection(handle_).tag_changes.mark_changed(get_id());
}

tag_base get_tag_base(const connection_handle& handle, long id) {
    return get_cached_tag(handle, id, [&] { return load_tag_base(handle, id); });
}

tag_base get_tag_base(const connection_handle& handle, const dbl::table& table, const dbl::query_row& row) {
    // The id is read from the row first, so a cached tag is returned without building a record
    // from the row.
    return get_cached_tag(handle, row[table.description().column_index("id")].get_long(), [&] {
        return tag_base({table, row}, handle);
    });
}

tag_base load_tag_base(const connection_handle& handle, long id) {
    return {dbl::load_record(get_tag_table(get_database(handle)), id), handle};
}

}  // namespace kest
