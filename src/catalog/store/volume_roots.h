#pragma once

#include <map>
#include <optional>
#include <string>

namespace kest {

/// The root paths of the volumes, by volume id. They live in memory, but follow the transactions that set
/// them: each change is kept in a journal, from which it can be taken back.
class volume_roots {
public:
    using path_map = std::map<long, std::string>;

    struct journal {
        std::map<long, std::optional<std::string>> earlier_paths;
        bool was_filled = true;
    };

    const path_map& paths() const noexcept { return paths_; }
    bool is_filled() const noexcept { return filled_; }

    /// Takes in the stored paths, over what was set for the same volumes.
    void fill(path_map stored);

    /// Without a path, the volume's entry is removed.
    void set(long volume_id, std::optional<std::string> path);

    /// The changes since the journal was last taken.
    journal take_journal();

    /// Takes the changes back, and returns the journal that brings them again.
    journal revert(const journal& changes);

private:
    path_map paths_;
    bool filled_ = false;
    journal journal_;
};

}  // namespace kest
