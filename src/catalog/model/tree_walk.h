#pragma once

#include <unordered_set>
#include <vector>

#include "catalog/store/errors.h"

namespace kest {

/// Keeps a walk along stored parent links from running forever in a damaged file.
class visited_ids {
public:
    /// Throws kest::database_state_invalid_error when the walk has been here before.
    void visit(long id) {
        if (!ids_.insert(id).second) {
            throw database_state_invalid_error();
        }
    }

private:
    std::unordered_set<long> ids_;
};

/// The ids below the root, level by level. `child_ids_of` yields the ids directly below one.
template <class ChildIds>
std::vector<long> list_descendants(long root_id, const ChildIds& child_ids_of) {
    visited_ids walked;
    std::vector<long> ids{root_id};
    for (std::size_t next = 0; next < ids.size(); ++next) {
        walked.visit(ids[next]);
        const std::vector<long> children = child_ids_of(ids[next]);
        ids.insert(ids.end(), children.begin(), children.end());
    }
    ids.erase(ids.begin());
    return ids;
}

}  // namespace kest
