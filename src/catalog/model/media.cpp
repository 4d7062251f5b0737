/*
 * Reads and changes one media row through a snapshot of it. The setters that save go through
 * store(), which edits a copy, saves it and only then replaces the snapshot; save() also marks the
 * item as changed on the connection. A path is normalised, split into search indexes and checked
 * for a clash before it is written into the row. The date is kept as a range, and a new one is
 * passed on to both stack sorters, from which the stack dates are read.
 */
#include "catalog/model/media.h"

#include <algorithm>
#include <stdexcept>

#include "catalog/model/search_index.h"
#include "catalog/model/stack_sorter.h"
#include "catalog/model/volume.h"
#include "catalog/model/volume_paths.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "support/paths.h"

namespace kest {
namespace {

// A path without a parent folder counts as lying in "/".
std::string folder_of(std::string_view path) {
    const std::string folder = lmg_util::get_parent_path(path, /*keep_slash=*/true);
    return folder.empty() ? "/" : folder;
}

// Makes backslash and slash spellings of a path equal and roots it at the volume: "a/b.jpg"
// becomes "/a/b.jpg".
std::string to_stored_path(std::string_view path) {
    std::string stored = lmg_util::to_forward_slashes(path);
    if (!stored.starts_with('/')) {
        stored.insert(stored.begin(), '/');
    }
    return stored;
}

// Compares the search indexes, not the path as typed, and ignores own_id among the holders; with 0
// no stored item is exempt.
void require_free_path(const connection_handle& handle, long volume_id, const std::string& folder_index,
                       const std::string& name_index, long own_id) {
    if (name_index.empty()) {
        throw std::logic_error("Cannot set a filepath with an empty name.");
    }
    // The plus keeps SQLite off the index by volume, which would visit every item on it.
    const std::vector<long> holders =
        query_t(
            "SELECT id FROM media_table\nWHERE filename_search_index = :filename AND filepath_search_index = "
            ":filepath AND +volume_id = :volume_id\n",
            handle)
            .bind(":filename", name_index)
            .bind(":filepath", folder_index)
            .bind(":volume_id", volume_id)
            .ids();
    if (std::any_of(holders.begin(), holders.end(), [&](long id) { return id != own_id; })) {
        throw std::logic_error("The path specified already exists in the database.");
    }
}

}  // namespace

/// On a copy, so that a refused value does not slip into a later save.
template <class Edit>
void media::store(const Edit& edit) {
    lock_connection(handle_);
    media changed = *this;
    edit(changed);
    changed.save();
    *this = std::move(changed);
}

void media::save() {
    internal_connection& catalog = lock_connection(handle_);
    if (row_.get("change_id").is_empty()) {
        row_["change_id"] = 0;
    }
    row_.save();
    // After the save, since a new row has no id before it.
    catalog.media_changes.mark_changed(get_id());
}

void media::set_mime_type(std::string_view mime_type) {
    store([&](media& item) { item.row_.overwrite("mime_type", mime_type); });
}

partial_date media::get_date() const {
    return partial_date_from_range(read_date_range(row_));
}

void media::set_date(const partial_date& date) {
    // Only a date with some precision needs a real point in time; an undated one, whose precision
    // is none, may carry a special value and passes.
    if (date.precision < date_precision::none && date.date_time.is_special()) {
        throw std::logic_error("Cannot set a date that is not a point in time.");
    }
    store([&](media& item) { write_date_range(item.row_, partial_date_range(date)); });
    // The item may top a stack, so the sorters run after store(), when *this already holds the new
    // date.
    get_media_stack_sorter(handle_).update_media(*this, /*propagate=*/true);
    get_version_stack_sorter(handle_).update_media(*this, /*propagate=*/true);
}

partial_date media::get_media_stack_date() const {
    return partial_date_from_range(get_media_stack_sorter(handle_).get_range(get_id()));
}

partial_date media::get_version_stack_date() const {
    return partial_date_from_range(get_version_stack_sorter(handle_).get_range(get_id()));
}

std::string media::get_full_path(bool relative_to_volume) const {
    const std::string stored = row_.get("full_filepath").get_string();
    return relative_to_volume ? stored : volume_full_path(handle_, get_volume_id(), stored);
}

std::string media::get_folder(bool relative_to_volume) const {
    return folder_of(get_full_path(relative_to_volume));
}

std::string media::get_file_name() const {
    return lmg_util::get_file_name(get_full_path(/*relative_to_volume=*/true));
}

void media::set_filepath(long volume_id, std::string_view path, bool exclude_self) {
    std::string stored = to_stored_path(path);
    std::string name_index = make_file_name_search_index(lmg_util::get_file_name(stored));
    std::string folder_index = make_folder_search_index(folder_of(stored));
    // On a no_drive volume the path is not looked up, so several renditions may share one, but a
    // master is refused. All checks come before the first overwrite, so a refused path leaves the
    // row as it was.
    if (get_volume(load_volume_root_paths(handle_), volume_id).type != volume_type::no_drive) {
        require_free_path(handle_, volume_id, folder_index, name_index, exclude_self ? get_id() : 0);
    } else if (is_master()) {
        throw std::logic_error("A master must have a real filepath.");
    }
    row_.overwrite("full_filepath", std::move(stored));
    row_.overwrite("filename_search_index", std::move(name_index));
    row_.overwrite("filepath_search_index", std::move(folder_index));
    row_.overwrite("volume_id", volume_id);
}

void media::change_filepath(long volume_id, std::string_view path) {
    store([&](media& item) { item.set_filepath(volume_id, path, /*exclude_self=*/true); });
}

media load_media(const connection_handle& handle, long id) {
    return {handle, dbl::load_record(get_media_table(get_database(handle)), id)};
}

}  // namespace kest
