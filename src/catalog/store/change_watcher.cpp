/*
 * Numbers the commits to a catalog and uses the number to notice changes made elsewhere. The
 * latest number is in the db_changed row of the change table. check_for_external_change compares
 * it with the one last seen and resets the connection's caches when they differ. record_change
 * takes the next number, stores its time, prunes old times and stamps the changed media and tag
 * rows with it.
 */
#include "catalog/store/change_watcher.h"

#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "support/text/concat.h"
#include "support/utc_now.h"

namespace kest {
namespace {

constexpr std::string_view db_changed = "db_changed";

long take_next_change_id(const dbl::database_connection& database) {
    dbl::record row = get_or_create_change_row(database, db_changed);
    // The sum is taken as long long, so it cannot overflow where long has 32 bits, and is then
    // converted back.
    const long change_id = dbl::entry_data(row.get("change_id").get_long() + 1LL).get_long();
    row["change_id"] = change_id;
    row.save(dbl::undo_mode::none);
    return change_id;
}

void store_time_stamp(const dbl::database_connection& database, long change_id) {
    dbl::record row(get_db_change_timestamp_table(database));
    row["change_id"] = change_id;
    row["change_date_time"] = lmg_util::utc_now();
    row.save(dbl::undo_mode::none);
}

/// Lets the history grow a tenth beyond its length, so that only one commit in a thousand has to delete.
void prune_time_stamps(const connection_handle& handle, long change_id) {
    constexpr long kept = internal_connection::history_length;
    constexpr long tolerated = kept + kept / 10;
    // If 100 were kept, 110 would be tolerated. Commit 111 finds row 1 and deletes everything
    // below 11. Commits 112 to 120 look for rows 2 to 10, which are gone, and 121 finds row 11 and
    // deletes again.
    if (change_id > tolerated &&
        query_t("SELECT change_id FROM db_change_timestamp_table WHERE change_id = :match_id", handle)
            .bind(":match_id", change_id - tolerated)
            .has_rows()) {
        query_t("DELETE FROM db_change_timestamp_table WHERE change_id < :lowest_id", handle)
            .bind(":lowest_id", change_id - kept)
            .execute();
    }
}

/// Row by row: creating a temporary table of ids would change the schema, which aborts a search with a
/// subquery that is still being read.
void stamp_rows(const connection_handle& handle, std::string_view table, const std::vector<long>& ids,
                long change_id) {
    // A table name cannot be bound as a parameter, so it is joined into the text and must come
    // from the table constants.
    query_t update(lmg_util::concat("UPDATE ", table, " SET change_id = :new_id WHERE id = :id"), handle);
    // Bound once and kept for every execution, while the id is bound anew each time. An id whose
    // row has been deleted matches nothing.
    update.bind(":new_id", change_id);
    for (const long id : ids) {
        update.bind(":id", id).execute();
    }
}

}  // namespace

dbl::query select_change_row(const dbl::database_connection& database, std::string_view change_type) {
    return dbl::select_from(get_change_table(database), "\nWHERE change_type = :type\n")
        .bind(":type", change_type);
}

// A missing row is made in memory with change id 0 and is not saved here. Reading the current id
// of a new catalog therefore gives 0 and writes nothing.
dbl::record get_or_create_change_row(const dbl::database_connection& database, std::string_view change_type) {
    for (const dbl::query_row& stored : select_change_row(database, change_type)) {
        return {get_change_table(database), stored};
    }
    dbl::record row(get_change_table(database));
    row["change_type"] = change_type;
    row["change_id"] = 0;
    return row;
}

long read_current_change_id(const dbl::database_connection& database) {
    return get_or_create_change_row(database, db_changed).get("change_id").get_long();
}

long change_watcher::stored_change_id(const connection_handle& handle) {
    return read_current_change_id(get_database(handle));
}

void change_watcher::check_for_external_change(const connection_handle& handle) {
    const long stored = stored_change_id(handle);
    // An empty last_seen_ differs from any number, so the first check resets the caches, and so
    // does the first one after record_change.
    if (stored != last_seen_) {
        lock_connection(handle).reset_caches();
        last_seen_ = stored;
    }
}

long change_watcher::record_change(const connection_handle& handle, const std::vector<long>& media_ids,
                                   const std::vector<long>& tag_ids) {
    // Must come before the next id is taken, while the stored number still speaks of earlier
    // commits alone.
    check_for_external_change(handle);
    const dbl::database_connection database = get_database(handle);
    const long change_id = take_next_change_id(database);
    store_time_stamp(database, change_id);
    prune_time_stamps(handle, change_id);
    stamp(handle, media_ids, tag_ids, change_id);
    last_seen_.reset();
    return change_id;
}

void change_watcher::stamp(const connection_handle& handle, const std::vector<long>& media_ids,
                           const std::vector<long>& tag_ids, long change_id) {
    stamp_rows(handle, tables::media, media_ids, change_id);
    stamp_rows(handle, tables::tag, tag_ids, change_id);
}

}  // namespace kest
