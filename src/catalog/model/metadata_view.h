#pragma once

#include <string_view>
#include <vector>

#include "catalog/model/metadata_item.h"
#include "catalog/store/connection_handle.h"

namespace kest {

/// Throws std::logic_error for a value outside the enumeration.
std::string_view metadata_value_table_name(metadata_type type);

/// Reads and writes the metadata of media, tags and stacks, and that of the catalog itself, which has no
/// owner. Every write needs an open catalog transaction.
class metadata_view_t {
public:
    using description_t = metadata_description_t;
    using item_list = std::vector<metadata_item>;

    explicit metadata_view_t(connection_handle handle) : handle_(std::move(handle)) {}

    bool have_media(const description_t& description, long media_id) const;
    item_list get_media(const description_t& description, long media_id) const;
    item_list get_media_items_of_type(long media_id, metadata_type type) const;
    item_list get_all_media_items(long media_id) const;

    bool have_tag(const description_t& description, long tag_id) const;
    item_list get_tag(const description_t& description, long tag_id) const;
    item_list get_tag_items_of_type(long tag_id, metadata_type type) const;
    item_list get_all_tag_items(long tag_id) const;

    // A stack's metadata is that of its tag.
    bool have_stack(const description_t& description, long id) const { return have_tag(description, id); }
    item_list get_stack(const description_t& description, long id) const { return get_tag(description, id); }
    item_list get_stack_items_of_type(long id, metadata_type type) const {
        return get_tag_items_of_type(id, type);
    }
    item_list get_all_stack_items(long id) const { return get_all_tag_items(id); }

    // These see every item of the description, owned or not.
    bool have_unassociated(const description_t& description) const;
    item_list get_unassociated(const description_t& description) const;

    /// Throws std::runtime_error when there is none.
    metadata_item get_item(long item_id, const description_t& description) const;

    // Each stores the item and gives it its id. A second item where the description allows one is a
    // std::logic_error. A media item or a tag is marked changed; a stack is not.
    void create_media(metadata_item& item, long media_id) const;
    void create_tag(metadata_item& item, long tag_id) const;
    void create_stack(metadata_item& item, long stack_tag_id) const;
    void create_unassociated(metadata_item& item) const;

    // Each stores the item in place of the first that the owner has of its description, or else as a new one,
    // and gives it its id.
    void put_media(metadata_item& item, long media_id) const;
    void put_tag(metadata_item& item, long tag_id) const;
    void put_unassociated(metadata_item& item) const;

    /// Stores the item's value row alone. Throws std::runtime_error when its description is gone.
    void help_create_metadata_item(metadata_item& item) const;

    // Both take a stored item, and mark all its owners changed. Its link rows stay.
    void set_value(const metadata_item& item) const;
    void remove_item(const metadata_item& item) const;

private:
    bool overwrite_first(const dbl::query& existing, metadata_item& item) const;

    connection_handle handle_;
};

}  // namespace kest
