#pragma once

#include <map>
#include <unordered_set>
#include <vector>

#include <boost/any.hpp>

#include "support/fifo_cache.h"
#include "support/name.h"

namespace kest {

template <class Key, class Value>
using object_cache = lmg_util::fifo_cache<Key, Value>;

/// For one kind of object, media or tags: the caches that hold such objects, and the ids that the next commit
/// is to stamp with its change id.
class change_set {
public:
    /// The cache for objects of the named type, created on first use.
    object_cache<long, boost::any>& cache_for(name_t type_name) { return caches_[type_name]; }

    void drop_cached(long id);
    void drop_all_cached() noexcept { caches_.clear(); }

    /// Drops the id from the caches, and keeps it for the commit.
    void mark_changed(long id);
    void mark_changed(const std::vector<long>& ids);

    /// For a change that leaves the object's own row as it is: the caches keep it until the commit.
    void mark_links_changed(long id) { changed_.insert(id); }

    /// Drops the changed ids from the caches. They stay marked.
    void drop_all_changed();

    /// In ascending order.
    std::vector<long> changed_ids() const;
    void clear_changed() noexcept { changed_ = decltype(changed_)(); }

private:
    std::map<name_t, object_cache<long, boost::any>> caches_;
    std::unordered_set<long> changed_;
};

}  // namespace kest
