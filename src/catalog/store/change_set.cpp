/*
 * Tracks which ids have changed and drops their objects from the caches of every type name, since
 * one id may be cached under several.
 */
#include "catalog/store/change_set.h"

#include <algorithm>

namespace kest {

void change_set::drop_cached(long id) {
    for (auto& [type_name, cache] : caches_) {
        cache.erase(id);
    }
}

void change_set::mark_changed(long id) {
    drop_cached(id);
    changed_.insert(id);
}

void change_set::mark_changed(const std::vector<long>& ids) {
    for (const long id : ids) {
        mark_changed(id);
    }
}

// Still finds work after mark_changed, because an object may have been cached again since, or
// marked through mark_links_changed.
void change_set::drop_all_changed() {
    for (const long id : changed_) {
        drop_cached(id);
    }
}

std::vector<long> change_set::changed_ids() const {
    std::vector<long> ids(changed_.begin(), changed_.end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace kest
