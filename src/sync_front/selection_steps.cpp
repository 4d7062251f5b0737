#include "sync_front/selection_steps.h"

#include <stdexcept>

#include "catalog/store/transaction.h"
#include "catalog/util/builtin_tags.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "database/errors.h"
#include "tandry/tandry.h"

namespace KOVA {
namespace {

namespace identifiers = kest_util::identifiers;
using kest::connection_handle;
using kest::metadata_type;
using kest_util::set_tag_metadata;

void set_sync_status(const connection_handle& catalog, long tag_id, long status) {
    set_tag_metadata(catalog, identifiers::tag_sync_status, metadata_type::integer_type, tag_id, status);
}

/// Throws when the catalog cannot tell.
bool is_tag(const connection_handle& catalog, long id) {
    try {
        return !kest::get_tag_base(catalog, id).is_namespace();
    } catch (const dbl::no_results_error&) {
        return false;
    }
}

}  // namespace

long create_album(const connection_handle& catalog, const selection_entry& entry,
                  std::optional<long> parent_id) {
    const kest::tag_type_t type = entry.type_name == kest_util::type_names::collection
                                      ? kest_util::collection_tag_type()
                                      : kest_util::collection_group_tag_type();
    kest::transaction creating(catalog);
    creating.begin();
    const kest::tag album =
        parent_id ? kest::create_tag_under_tag(kest::get_tag(catalog, *parent_id), entry.name, type)
                  : kest::create_tag_in_namespace(
                        kest_util::create_or_load_ns(catalog, kest_util::collection_ns), entry.name, type);
    creating.end();
    return album.get_id();
}

void mark_album(const connection_handle& catalog, const selection_entry& entry,
                const online_album_map& online_albums) {
    const auto listed = entry.online_id.empty() ? online_albums.end() : online_albums.find(entry.online_id);
    const TagInfo online = listed != online_albums.end() ? listed->second : TagInfo();

    // Looked up only once the begin has seen what other programs have committed.
    kest::transaction marking(catalog);
    marking.begin();
    const kest::tag before = kest::get_tag(catalog, entry.local_id.value());
    const long id = before.get_id();
    set_sync_status(catalog, id, online.readOnly ? sync_status::marked_read_only : entry.status);
    if (online.readOnly) {
        set_tag_metadata(catalog, identifiers::acl_public, metadata_type::string_type, id, "r");
        set_tag_metadata(catalog, identifiers::is_shared_album_public, metadata_type::integer_type, id,
                         online.isPublic);
    }
    marking.end();

    if (!entry.online_id.empty() && tandry::database::create_or_replace_sync_tag_info(
                                        static_cast<std::uint32_t>(id), entry.online_id,
                                        static_cast<std::uint32_t>(before.get_change_id()), online.syncInfo1,
                                        online.syncInfo2) != tandry::no_error) {
        throw std::runtime_error("The sync library has refused the link to the online album.");
    }
}

void unmark_album(const connection_handle& catalog, long tag_id) {
    kest::transaction unmarking(catalog);
    unmarking.begin();
    if (is_tag(catalog, tag_id)) {
        set_sync_status(catalog, tag_id, sync_status::unmarked);
        unmarking.end();
    }
}

}  // namespace KOVA
