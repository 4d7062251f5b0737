#include "catalog/util/special_tags.h"

#include <stdexcept>

#include "catalog/model/tag_namespaces.h"
#include "catalog/util/builtin_tags.h"
#include "catalog/util/tag_kinds.h"

namespace kest_util {
namespace {

kest::tag load_only_tag(const kest::connection_handle& handle, std::string_view namespace_name,
                        const char* complaint) {
    const std::vector<kest::tag> tags = kest::get_custom_tag_namespace(handle, namespace_name).get_children();
    if (tags.size() != 1) {
        throw std::runtime_error(complaint);
    }
    return tags.front();
}

}  // namespace

kest::tag load_hidden_tag(const kest::connection_handle& handle) {
    return load_only_tag(handle, hidden_ns, "kest_util::load_hidden_tag -- Expected only one hidden tag");
}

kest::tag load_rejected_face_tag(const kest::connection_handle& handle) {
    return load_only_tag(handle, rejected_face_ns,
                         "kest_util::load_rejected_face_tag -- Expected only one rejected face tag");
}

long create_or_load_smart_collection_tag(const kest::connection_handle& handle, std::string_view name) {
    return create_or_load_child_tag(create_or_load_ns(handle, smartcollect_ns), name, smartcollect_tag_type())
        .get_id();
}

std::vector<long> expand_tag_ids_with_descendants(const kest::connection_handle& handle,
                                                  const std::vector<long>& tag_ids) {
    std::vector<long> expanded;
    for (const long id : tag_ids) {
        const std::vector<long> descendants = kest::get_tag(handle, id).get_all_descendant_ids();
        expanded.push_back(id);
        expanded.insert(expanded.end(), descendants.begin(), descendants.end());
    }
    return expanded;
}

}  // namespace kest_util
