#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/store/change_set.h"
#include "catalog/store/change_watcher.h"
#include "catalog/store/descriptions.h"
#include "catalog/store/volume_roots.h"
#include "database/sqlite/sqlite_database.h"

namespace kest {

class custom_tag_namespace;

/// Two independent caches over one table of descriptions.
template <class Description>
struct description_caches {
    object_cache<long, Description> by_id;
    object_cache<std::string, Description> by_identifier;

    void clear() noexcept {
        by_id.clear();
        by_identifier.clear();
    }
};

/// A reorganisation of one namespace that has been begun and not finished. Transactions do not end it.
struct tag_hierarchy_change {
    std::shared_ptr<const custom_tag_namespace> tag_namespace;
    std::vector<long> tag_ids;  ///< those in the namespace at the begin, ascending
};

/// The state of one open catalog, which all catalog code shares through a connection_handle.
/// One thread at a time; a kest::connection owns it.
class internal_connection {
public:
    /// How many change ids keep their time stamp.
    static constexpr long history_length = 10000;

    /// Opens the file, creating its schema where it is missing, and the file too unless that is refused.
    internal_connection(const std::string& path, dbl::missing_file missing);

    const dbl::database_connection& get_database() const noexcept { return database_; }
    const std::string& get_path() const noexcept { return path_; }
    void set_cache_size(int pages) { database_.set_cache_size(pages); }
    bool in_tag_hierarchy_change() const noexcept { return hierarchy_change.has_value(); }

    /// Forgets every cached object and every changed id, as another process has written. Volume roots stay.
    void reset_caches();

    /// Forgets what may have been read from rows that are being taken back. The changed ids stay marked.
    void drop_unsettled_objects();

    change_set media_changes;
    change_set tag_changes;
    description_caches<metadata_description_t> metadata_descriptions;
    description_caches<rendition_description_t> rendition_descriptions;
    volume_roots roots;
    change_watcher watcher;
    std::optional<tag_hierarchy_change> hierarchy_change;

private:
    std::string path_;
    dbl::sqlite_database database_;
};

/// The object of that type and id from the tag caches, or else `load(id)`. Sets that cache's capacity.
/// The reference lasts until the caches are next used.
template <class Loader>
const boost::any& get_cached_object(name_t type_name, long id, int capacity, const connection_handle& handle,
                                    const Loader& load) {
    auto& cache = lock_connection(handle).tag_changes.cache_for(type_name);
    cache.capacity = capacity;
    return cache.get(id, load);
}

}  // namespace kest
