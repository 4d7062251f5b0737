#pragma once

#include <optional>
#include <string>

#include "sync_front/xml_reader.h"

namespace KOVA {

/// The values of "sync:TagSyncStatus" that a selection can set. Any other in an entry changes nothing.
namespace sync_status {
inline constexpr long unmarked = 0;
inline constexpr long marked = 1;
inline constexpr long marked_read_only = 3;
}  // namespace sync_status

/// What the album selection says about one album or album group.
struct selection_entry {
    /// Nothing for an album that exists only online, and 0 for a text that is no id.
    std::optional<long> local_id;
    std::string online_id;
    std::string name;
    long status;
    std::string type_name;

    bool is_selected() const {
        return status == sync_status::marked || status == sync_status::marked_read_only;
    }
};

/// The attributes from the one named "localid" on; none when the element is no entry.
xml_attributes find_entry_attributes(xml_attributes attributes);

/// Reads those attributes by their position. Nothing when they are too few.
std::optional<selection_entry> read_selection_entry(xml_attributes attributes);

}  // namespace KOVA
