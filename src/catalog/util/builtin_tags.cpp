/*
 * Finds or creates the namespaces and tags that the rest of the catalog code relies on.
 * create_builtin_tags is the entry point: it makes the namespaces first, since a tag needs its
 * parent to exist, and then the tags inside them. The create_or_load functions look before they
 * create, so a second run picks up what the first one made. Lookup goes by name under one parent,
 * so a tag renamed in between is not recognised and a new one is made beside it.
 */
#include "catalog/util/builtin_tags.h"

#include "catalog/model/tag_namespaces.h"
#include "catalog/store/query.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "support/timer.h"

namespace kest_util {
namespace {

// The order of the names in the binding is the order of default_tag_names; swapping two entries
// there would give tags the wrong text and type without a compile error. The people category is
// created first because the two person tags go under it. The tags made here start out with the
// no-location mark, which also overwrites a position that a tag found by name already had.
void create_default_user_tags(const kest::custom_tag_namespace& user, const default_tag_names& names) {
    const auto& [people, first_person, second_person, places, events, other, qr_code] = names;
    const long qr_code_id = create_or_load_child_tag(user, qr_code, user_qr_code_tag_type()).get_id();
    const kest::tag category = create_or_load_child_tag(user, people, user_person_tag_type());
    set_no_location(
        user.get_connection(),
        {
            qr_code_id,
            category.get_id(),
            create_or_load_child_tag_by_query(category, first_person, user_person_tag_type()).get_id(),
            create_or_load_child_tag_by_query(category, second_person, user_person_tag_type()).get_id(),
            create_or_load_child_tag(user, places, user_place_tag_type()).get_id(),
            create_or_load_child_tag(user, events, user_event_tag_type()).get_id(),
            create_or_load_child_tag(user, other, user_misc_category_tag_type()).get_id(),
        });
}

}  // namespace

kest::custom_tag_namespace create_or_load_ns(const kest::connection_handle& handle, std::string_view name) {
    const nub::timer timer("kest_util::create_or_load_ns");
    return kest::custom_tag_namespace_exists(handle, name) ? kest::get_custom_tag_namespace(handle, name)
                                                           : kest::create_custom_tag_namespace(handle, name);
}

// Compares names in memory over the direct children only, so a tag of the same name deeper down
// does not count. With two children of one name, the first in get_children's order wins.
kest::tag create_or_load_child_tag(const kest::custom_tag_namespace& parent, std::string_view name,
                                   const kest::tag_type_t& type) {
    for (const kest::tag& child : parent.get_children()) {
        if (tag_name_equals(child, name)) {
            return child;
        }
    }
    return kest::create_tag_in_namespace(parent, name, type);
}

// Does the same below a tag, but lets the database search by parent and name instead of loading
// the children. No id from the query means that nothing matched, and only then is a tag created.
kest::tag create_or_load_child_tag_by_query(const kest::tag& parent, std::string_view name,
                                            const kest::tag_type_t& type) {
    const kest::connection_handle handle = parent.get_connection();
    const auto id =
        kest::query_t("SELECT id FROM tag_table WHERE parent_id = :id AND name = :name LIMIT 1", handle)
            .bind(":id", parent.get_id())
            .bind(":name", name)
            .first_id();
    return id ? kest::get_tag(handle, *id) : kest::create_tag_under_tag(parent, name, type);
}

void create_builtin_tags(const kest::connection_handle& handle, bool with_default_user_tags,
                         const default_tag_names& names) {
    const kest::custom_tag_namespace user = create_or_load_ns(handle, user_ns);
    if (with_default_user_tags) {
        create_default_user_tags(user, names);
    }
    create_or_load_ns(handle, collection_ns);
    create_or_load_ns(handle, smartcollect_ns);
    create_or_load_ns(handle, import_ns);
    create_or_load_child_tag(create_or_load_ns(handle, hidden_ns), "Hidden", hidden_tag_type());
    create_or_load_ns(handle, history_ns);
    create_or_load_child_tag(create_or_load_ns(handle, rejected_face_ns), "", rejected_face_tag_type());
}

// Writes -181 and -91 as ordinary decimal values, so code that reads a tag's position has to
// compare with these constants before using it.
void set_no_location(const kest::connection_handle& handle, const std::vector<long>& tag_ids) {
    for (const long id : tag_ids) {
        set_tag_metadata(handle, identifiers::tag_longitude, kest::metadata_type::decimal_type, id,
                         no_longitude);
        set_tag_metadata(handle, identifiers::tag_latitude, kest::metadata_type::decimal_type, id,
                         no_latitude);
    }
}

bool tag_name_equals(const kest::tag& tag, std::string_view name) {
    return tag.get_name() == name;
}

// Validity is tested first, so an invalid tag is not asked for anything else. The prefix test
// accepts the types that start with "user", which would let the QR code type in as well; hence its
// explicit exclusion.
bool is_user_or_album_tag(const kest::tag& tag) {
    if (!tag.is_valid() || !tag.get_can_tag_media()) {
        return false;
    }
    const std::string type = tag.get_type_name();
    return (type.starts_with("user") && type != type_names::user_qr_code) || type == type_names::hidden ||
           type == type_names::collection;
}

}  // namespace kest_util
