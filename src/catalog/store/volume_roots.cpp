#include "catalog/store/volume_roots.h"

#include <utility>

namespace kest {

void volume_roots::fill(path_map stored) {
    stored.merge(paths_);
    paths_ = std::move(stored);
    filled_ = true;
    // Inside a transaction, the paths may come from rows that are yet to be rolled back.
    journal_.was_filled = false;
}

void volume_roots::set(long volume_id, std::optional<std::string> path) {
    auto earlier = paths_.extract(volume_id);
    journal_.earlier_paths.try_emplace(volume_id, earlier ? std::optional(earlier.mapped()) : std::nullopt);
    journal_.was_filled = journal_.was_filled && filled_;
    if (path) {
        paths_.emplace(volume_id, std::move(*path));
    }
}

volume_roots::journal volume_roots::take_journal() {
    return std::exchange(journal_, {});
}

volume_roots::journal volume_roots::revert(const journal& changes) {
    take_journal();
    for (const auto& [volume_id, path] : changes.earlier_paths) {
        set(volume_id, path);
    }
    // A journal from before the fill does not know the stored paths, so they must be read again.
    filled_ = filled_ && changes.was_filled;
    return take_journal();
}

}  // namespace kest
