/*
 * Keeps volume paths in memory together with a journal that can reverse each change. set records
 * the earlier path before it replaces it, and revert applies a journal through set, which records
 * the opposite one.
 */
#include "catalog/store/volume_roots.h"

#include <utility>

namespace kest {

void volume_roots::fill(path_map stored) {
    // Before the first fill every volume is unread, so a stored path replaces one already set.
    // Later, known volumes keep theirs.
    std::erase_if(stored, [this](const auto& entry) { return !is_unread(entry.first); });
    stored.merge(paths_);
    paths_ = std::move(stored);
    filled_ = true;
    unread_.clear();
}

void volume_roots::set(long volume_id, std::optional<std::string> path) {
    // Must precede the erase, which would hide that the volume was unread.
    note_write(volume_id);
    unread_.erase(volume_id);
    auto earlier = paths_.extract(volume_id);
    // The first earlier path stays: after a, b, c the journal holds a.
    journal_.earlier_paths.try_emplace(volume_id, earlier ? std::optional(earlier.mapped()) : std::nullopt);
    if (path) {
        paths_.emplace(volume_id, std::move(*path));
    }
}

void volume_roots::note_write(long volume_id) {
    if (is_unread(volume_id)) {
        journal_.unread.insert(volume_id);
    }
}

volume_roots::journal volume_roots::take_journal() {
    return std::exchange(journal_, {});
}

volume_roots::journal volume_roots::revert(const journal& changes) {
    journal_ = {.earlier_paths = {}, .unread = changes.unread};
    for (const auto& [volume_id, path] : changes.earlier_paths) {
        set(volume_id, path);
    }
    // The journal does not know what these had stored, so that must be read.
    unread_.insert(changes.unread.begin(), changes.unread.end());
    return take_journal();
}

}  // namespace kest
