#pragma once

#include <stdexcept>

namespace dbl {

/// How a write finds its row.
enum class save_policy_t {
    by_key = 0,        ///< by the primary key alone: the last writer wins
    if_unchanged = 1,  ///< the columns written must also still hold what the record last saw
};

inline void check_save_policy(save_policy_t policy) {
    if (policy != save_policy_t::by_key && policy != save_policy_t::if_unchanged) {
        throw std::logic_error("An unrecognized save policy was encountered.");
    }
}

enum class undo_mode { logged = 0, none = 1 };

enum class lock_mode {
    deferred = 0,   ///< the write lock is taken at the first write
    immediate = 1,  ///< the write lock is taken at the begin
};

}  // namespace dbl
