// The three ways in which a media item comes into the catalog.

#include <stdexcept>

#include "catalog/model/media.h"
#include "catalog/model/rendition.h"
#include "catalog/model/stack_sorter.h"
#include "catalog/store/tables.h"

namespace kest {
namespace {

// media::is_master() tests for this value, so a row that carries it is a master.
constexpr long master_description_id = 0;

// The save comes first, because it gives the row its id; after that both sorters learn of the
// item. No link to a master is written here, which is left to the callers that make a rendition.
media add_to_catalog(const connection_handle& handle, media item) {
    item.save();
    get_media_stack_sorter(handle).add_media(item);
    get_version_stack_sorter(handle).add_media(item);
    return item;
}

media create(const connection_handle& handle, long rendition_description_id, const partial_date& date,
             long volume_id, std::string_view path, std::string_view mime_type) {
    dbl::record row(get_media_table(get_database(handle)));
    // Has to be set before set_filepath() below, which reads it through is_master() when the
    // volume is a no_drive one.
    row["rendition_description_id"] = rendition_description_id;
    row["mime_type"] = mime_type;
    write_date_range(row, partial_date_range(date));
    media item(handle, std::move(row));
    // A new row has no stored path of its own to exempt.
    item.set_filepath(volume_id, path, /*exclude_self=*/false);
    return add_to_catalog(handle, std::move(item));
}

void link_to_master(const connection_handle& handle, const media& rendition, long master_id) {
    dbl::record link(get_rendition_to_master_table(get_database(handle)));
    link["master_id"] = master_id;
    link["rendition_id"] = rendition.get_id();
    link.save();
}

}  // namespace

media create_media(const connection_handle& handle, long volume_id, std::string_view path,
                   std::string_view mime_type) {
    return create(handle, master_description_id, make_undated_partial_date(), volume_id, path, mime_type);
}

media create_rendition(const connection_handle& handle, const media& master,
                       const rendition_description_t& description, long volume_id, std::string_view path,
                       std::string_view mime_type) {
    // Both are looked up, as they may have been deleted or rolled back since they were read.
    if (!load_media(handle, master.get_id()).is_master()) {
        throw std::logic_error("Cannot create a rendition of a rendition.");
    }
    const long description_id = get_rendition_description(handle, description.id).id;
    media rendition = create(handle, description_id, master.get_date(), volume_id, path, mime_type);
    // Needs the id of the saved rendition, so it cannot go before create().
    link_to_master(handle, rendition, master.get_id());
    return rendition;
}

// Copies the row column by column without set_filepath(), which on a real volume would refuse the
// path as taken by the source. Stacks, tags and metadata are not copied.
media duplicate_media(const connection_handle& handle, long id) {
    const dbl::table table = get_media_table(get_database(handle));
    const dbl::record source = dbl::load_record(table, id);
    dbl::record row(table);
    for (const dbl::column_description& column : table.columns()) {
        // The copy must not take over the id or the stamp of its source.
        if (!column.is_key() && !column.is_stamp()) {
            row[column.name()] = source.get(column.name());
        }
    }
    media copy = add_to_catalog(handle, {handle, std::move(row)});
    if (!copy.is_master()) {
        link_to_master(handle, copy, media(handle, source).get_master_id());
    }
    return copy;
}

}  // namespace kest
