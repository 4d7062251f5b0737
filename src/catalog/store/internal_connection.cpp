#include "catalog/store/internal_connection.h"

#include "catalog/store/schema_check.h"
#include "database/auto_ids.h"

namespace kest {
namespace {

constexpr int cached_pages = 6000;

}  // namespace

internal_connection::internal_connection(const std::string& path, dbl::missing_file missing)
    : path_(path), database_(path, dbl::synchronous_mode::full, missing) {
    set_cache_size(cached_pages);
    database_.set_temp_store(dbl::temp_store::memory);
    ensure_catalog_schema(database_);
    dbl::repair_auto_id_table(database_);
    watcher.confirm(read_current_change_id(database_));
}

void internal_connection::reset_caches() {
    media_changes = {};
    tag_changes = {};
    drop_unsettled_objects();
}

void internal_connection::drop_unsettled_objects() {
    media_changes.drop_all_changed();
    tag_changes.drop_all_cached();  // a detached tag is written, but not marked
    // Ids are handed out again after a rollback: a stale description would attach values to the wrong row.
    metadata_descriptions.clear();
    rendition_descriptions.clear();
}

}  // namespace kest
