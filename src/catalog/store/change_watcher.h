#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "catalog/store/connection_handle.h"
#include "database/record.h"

namespace kest {

/// The row of that change type in the change table, if any.
dbl::query select_change_row(const dbl::database_connection& database, std::string_view change_type);

/// That row, or a new one with change id 0 that is not saved yet.
dbl::record get_or_create_change_row(const dbl::database_connection& database, std::string_view change_type);

/// The change id of the last commit; 0 before the first.
long read_current_change_id(const dbl::database_connection& database);

/// Writes the trace that every commit leaves in the file, and tells from it when another process has written.
class change_watcher {
public:
    static long stored_change_id(const connection_handle& handle);

    /// Resets the connection's caches unless the stored change id is the one last seen.
    void check_for_external_change(const connection_handle& handle);

    /// Inside the transaction that is about to commit: takes the next change id, stores its time, and stamps
    /// the media and tags with it. Returns the id, to be confirmed once the commit has succeeded.
    long record_change(const connection_handle& handle, const std::vector<long>& media_ids,
                       const std::vector<long>& tag_ids);

    /// The last step alone, for a commit that has its change id already.
    static void stamp(const connection_handle& handle, const std::vector<long>& media_ids,
                      const std::vector<long>& tag_ids, long change_id);

    void confirm(long change_id) noexcept { last_seen_ = change_id; }

private:
    // Empty while a commit is in doubt: if it fails, another process may take the very same id.
    std::optional<long> last_seen_;
};

}  // namespace kest
