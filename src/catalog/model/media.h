#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/partial_date.h"
#include "catalog/store/connection_handle.h"
#include "catalog/store/descriptions.h"
#include "database/record.h"

namespace kest {

/// A snapshot of one file that the catalog knows: a master, or a rendition made from one.
/// Every write needs an open catalog transaction, and marks the item for the commit's stamp.
class media {
public:
    media() = default;
    media(connection_handle handle, dbl::record row) : handle_(std::move(handle)), row_(std::move(row)) {}

    long get_id() const { return row_.get("id").get_long(); }
    long get_change_id() const { return row_.get("change_id").get_long(); }
    long get_volume_id() const { return row_.get("volume_id").get_long(); }
    std::string get_mime_type() const { return row_.get("mime_type").get_string(); }
    void set_mime_type(std::string_view mime_type);

    partial_date get_date() const;

    /// Also redates the stacks that the item tops. A special time value is a std::logic_error.
    void set_date(const partial_date& date);

    // The dates by which the item sorts: that of the top of its stack, or else its own.
    partial_date get_media_stack_date() const;
    partial_date get_version_stack_date() const;

    /// With '/' separators. Relative to the volume it begins with one.
    std::string get_full_path(bool relative_to_volume) const;

    /// Ends with '/'.
    std::string get_folder(bool relative_to_volume) const;
    std::string get_file_name() const;

    /// Sets the path without saving. Throws std::logic_error for an empty file name, for a master on a
    /// no_drive volume, and when another item has that path on the volume, in whatever letter case. Without
    /// `exclude_self` the item's own stored path counts as taken too.
    void set_filepath(long volume_id, std::string_view path, bool exclude_self);

    /// Sets the path and saves.
    void change_filepath(long volume_id, std::string_view path);
    void save();

    // Renditions: rendition.cpp.

    bool is_master() const { return row_.get("rendition_description_id").get_long() == 0; }
    rendition_description_t get_rendition_description() const;
    std::vector<long> get_rendition_ids() const;

    /// Throws std::logic_error for a master.
    long get_master_id() const;

    /// Deletes the item: media_removal.cpp. With `remove_references` it first leaves its stacks and tags, and
    /// stacks that become too small end; without, any reference is a
    /// dbl::record_has_foreign_references_error. A master that has renditions is refused with
    /// std::logic_error.
    void remove(bool remove_references);

private:
    template <class Edit>
    void store(const Edit& edit);

    connection_handle handle_;
    dbl::record row_;
};

/// Throws std::runtime_error when there is no such item.
media load_media(const connection_handle& handle, long id);

/// A new master without a date. The path is checked as by media::set_filepath.
media create_media(const connection_handle& handle, long volume_id, std::string_view path,
                   std::string_view mime_type);

/// A new rendition with its master's date. Throws std::logic_error when `master` is a rendition itself, and
/// std::runtime_error when it or the description is no longer in the catalog.
media create_rendition(const connection_handle& handle, const media& master,
                       const rendition_description_t& description, long volume_id, std::string_view path,
                       std::string_view mime_type);

/// A new item with the same path, type and date; the copy of a rendition has the same master.
media duplicate_media(const connection_handle& handle, long id);

}  // namespace kest
