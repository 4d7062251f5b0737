#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace kest {

/// The root paths of the volumes, by volume id. They live in memory, but follow the transactions that set
/// them: each change is kept in a journal, from which it can be taken back.
class volume_roots {
public:
    using path_map = std::map<long, std::string>;

    struct journal {
        std::map<long, std::optional<std::string>> earlier_paths;
        std::set<long> unread;  ///< volumes that were changed before their stored path had been taken in
    };

    const path_map& paths() const noexcept { return paths_; }
    bool is_filled() const noexcept { return filled_ && unread_.empty(); }

    /// Takes in those of the stored paths that it has not yet, over what was set for the same volumes.
    void fill(path_map stored);

    /// Without a path, the volume's entry is removed.
    void set(long volume_id, std::optional<std::string> path);

    /// Tells that the volume's row has been written, whether or not its path is set too.
    void note_write(long volume_id);

    /// The changes since the journal was last taken.
    journal take_journal();

    /// Takes the changes back, and returns the journal that brings them again.
    journal revert(const journal& changes);

private:
    bool is_unread(long volume_id) const { return !filled_ || unread_.contains(volume_id); }

    path_map paths_;
    bool filled_ = false;
    std::set<long> unread_;  // left to the next fill
    journal journal_;
};

}  // namespace kest
