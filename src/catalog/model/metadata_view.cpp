/*
 * Reads and writes metadata values, which lie in one table per data type and are tied to media or
 * tags by a link table for each. The type of a description picks the value table and a links
 * constant the owner's side, so the same helpers serve media, tags and stacks. The create methods
 * refuse a second value where the description allows one, then store the value and, where there is
 * an owner, link it. The put methods overwrite the first value they find and add one only when
 * there is none. Overwriting a value marks its owners as changed.
 */
#include "catalog/model/metadata_view.h"

#include <map>
#include <stdexcept>

#include "catalog/model/metadata_description.h"
#include "catalog/model/stored_names.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "support/text/concat.h"
#include "support/timer.h"

namespace kest {
namespace {

using lmg_util::concat;
using sql_text = dbl::cow_ptr<std::string>;
using item_list = metadata_view_t::item_list;

// Indexed by metadata_type: the order must match its enumerators and that of result_columns(),
// since all_items() turns positions back into types.
constexpr stored_names<metadata_type, 5> value_tables{{tables::metadata_string, tables::metadata_integer,
                                                       tables::metadata_decimal, tables::metadata_date_time,
                                                       tables::metadata_blob}};

/// The table that links values to one kind of owner.
struct links {
    std::string_view table;
    std::string_view owner_column;
    // The change set in which a new or altered value marks its owner.
    change_set internal_connection::*changes;
};

constexpr links media_links{tables::media_to_metadata, "media_id", &internal_connection::media_changes};
// Also serves stacks, which are owners under the id of their tag.
constexpr links tag_links{tables::tag_to_metadata, "tag_id", &internal_connection::tag_changes};

// For queries without an owner: they find the values of a description whether linked or not.
constexpr std::string_view of_description = "\nWHERE description_id = :md_desc_id";

/// The plus keeps SQLite off the index by description, which would visit that value of every owner.
constexpr std::string_view owned_of_description = "\nWHERE +description_id = :md_desc_id";

constexpr const char* second_on_media =
    "There is already a metadata item for this description on this media.";
constexpr const char* second_on_tag = "There is already a metadata item for this description on this tag.";
constexpr const char* second_on_stack =
    "There is already a metadata item for this description on this stack.";

dbl::table table_of_records(const connection_handle& handle, const metadata_description_t& description) {
    return get_database(handle).get_table(value_or_throw<std::logic_error>(
        value_tables.name_of(description.get_data_type()), "An unknown metadata type was encountered."));
}

// The description says which table to look in, so an id alone is not enough to find a value.
dbl::record load_row(const connection_handle& handle, const metadata_item& item) {
    return dbl::load_record(table_of_records(handle, item.get_description()), item.get_id());
}

template <class Value>
dbl::cow_ptr<dbl::column_list> columns_with() {
    const auto id = dbl::column_type::of<long>();
    return dbl::cow_ptr(
        dbl::column_list{{"id", id}, {"value", dbl::column_type::of<Value>()}, {"description_id", id}});
}

// Built on first use and shared by later queries. The list runs parallel to metadata_type; at()
// throws for a number past its end.
const dbl::cow_ptr<dbl::column_list>& result_columns(metadata_type type) {
    static const std::array by_type{columns_with<std::string>(), columns_with<long long>(),
                                    columns_with<double>(), columns_with<boost::posix_time::ptime>(),
                                    columns_with<dbl::blob>()};
    return by_type.at(static_cast<std::size_t>(type));
}

/// Ids and values from a value table, as a metadata_item is made from them; then the description's id.
sql_text values_sql(std::string_view value_table, std::string_view rest) {
    return sql_text(concat("SELECT id, value, description_id FROM ", value_table, rest));
}

dbl::query select_values(const connection_handle& handle, metadata_type type, sql_text sql) {
    dbl::query select(get_database(handle), std::move(sql));
    // Fixes the type of each column by the value table, with the three columns in the order of
    // values_sql().
    select.set_result_columns(result_columns(type));
    select.large_cache = true;
    return select;
}

dbl::query select_values(const connection_handle& handle, metadata_type type, std::string_view rest) {
    return select_values(handle, type, values_sql(metadata_value_table_name(type), rest));
}

// Column names are unqualified, so id may occur only in the value table and metadata_id only in
// the link table. For media the text reads ON id = metadata_id AND media_id = :assc_id, followed
// by the condition.
std::string join_to_owner(const links& via, std::string_view condition = {}) {
    return concat("\nINNER JOIN ", via.table, " ON id = metadata_id AND ", via.owner_column, " = :assc_id",
                  condition);
}

/// By link table and value table.
auto owned_values_sql() {
    // Two link tables and five value tables give ten texts. The keys are views of table name
    // constants, which outlive the map.
    std::map<std::pair<std::string_view, std::string_view>, sql_text> texts;
    for (const links& via : {media_links, tag_links}) {
        for (const std::string_view table : value_tables.names) {
            texts[{via.table, table}] = values_sql(table, join_to_owner(via, owned_of_description));
        }
    }
    return texts;
}

dbl::query select_owned(const connection_handle& handle, const links& via,
                        const metadata_description_t& description, long owner_id) {
    // Built once, as one is run for every album of a listing and every value of an import.
    static const auto texts = owned_values_sql();
    const metadata_type type = description.get_data_type();
    return select_values(handle, type, texts.at({via.table, metadata_value_table_name(type)}))
        .bind(":assc_id", owner_id)
        .bind(":md_desc_id", description.get_id());
}

dbl::query select_all(const connection_handle& handle, const metadata_description_t& description) {
    return select_values(handle, description.get_data_type(), of_description)
        .bind(":md_desc_id", description.get_id());
}

/// Reads no value, so that a damaged one counts too.
dbl::query select_ids(const connection_handle& handle, const metadata_description_t& description,
                      std::string_view rest) {
    return query_t(concat("SELECT id FROM ", metadata_value_table_name(description.get_data_type()), rest),
                   handle)
        .bind(":md_desc_id", description.get_id());
}

bool owns_any(const connection_handle& handle, const links& via, const metadata_description_t& description,
              long owner_id) {
    return select_ids(handle, description, join_to_owner(via, owned_of_description))
        .bind(":assc_id", owner_id)
        .has_rows();
}

item_list read_items(const dbl::query& values, const metadata_description_t& description) {
    item_list items;
    // Works on any select_values() query, since the id and value come first; the third column is
    // not needed, as the description is already known.
    for (const dbl::query_row& row : values) {
        items.emplace_back(row, description);
    }
    return items;
}

/// A value whose description is gone is left out.
item_list items_of_type(const connection_handle& handle, const links& via, long owner_id,
                        metadata_type type) {
    item_list items;
    for (const auto& row : select_values(handle, type, join_to_owner(via)).bind(":assc_id", owner_id)) {
        // Asked first, because get_metadata_description() throws for a missing description and
        // would fail the whole listing.
        if (const long description_id = row[2].get_long();
            metadata_description_id_exists(handle, description_id)) {
            items.emplace_back(row, get_metadata_description(handle, description_id));
        }
    }
    return items;
}

item_list all_items(const connection_handle& handle, const links& via, long owner_id) {
    item_list items;
    // The items come grouped by type, strings first and blobs last, in the order of the value
    // tables.
    for (std::size_t type = 0; type < value_tables.names.size(); ++type) {
        const item_list more = items_of_type(handle, via, owner_id, static_cast<metadata_type>(type));
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

void refuse_second_item(const connection_handle& handle, const links& via, const metadata_item& item,
                        long owner_id, const char* refusal) {
    const metadata_description_t& description = item.get_description();
    // A description that allows several items skips the query. Otherwise one owned value is enough
    // to refuse, so this has to run before the new one is stored.
    if (!description.get_can_have_multiple_items() && owns_any(handle, via, description, owner_id)) {
        throw std::logic_error(refusal);
    }
}

// Stores the value, then the link, which needs the id the value has just received. The owner is
// not marked as changed here; add_to_owner() does that.
void store_and_link(const connection_handle& handle, const links& via, metadata_item& item, long owner_id) {
    metadata_view_t(handle).help_create_metadata_item(item);
    dbl::record link(get_database(handle).get_table(via.table));
    link[via.owner_column] = owner_id;
    link["metadata_id"] = item.get_id();
    link.save();
}

void add_to_owner(const connection_handle& handle, const links& via, metadata_item& item, long owner_id) {
    store_and_link(handle, via, item, owner_id);
    (lock_connection(handle).*via.changes).mark_changed(owner_id);
}

void mark_owners_changed(const connection_handle& handle, const metadata_item& item) {
    // An item does not know its owner, so both link tables are asked. One without an owner turns
    // up in neither.
    for (const links& via : {media_links, tag_links}) {
        query_t owners(
            concat("SELECT ", via.owner_column, " FROM ", via.table, "\nWHERE metadata_id = :md_id"), handle);
        (lock_connection(handle).*via.changes).mark_changed(owners.bind(":md_id", item.get_id()).ids());
    }
}

}  // namespace

std::string_view metadata_value_table_name(metadata_type type) {
    // The returned name goes straight into SQL text, so a type without a table has to stop here.
    return value_or_throw<std::logic_error>(value_tables.name_of(type),
                                            "An unrecognized metadata type was encountered.");
}

bool metadata_view_t::have_media(const description_t& description, long media_id) const {
    const nub::timer timer("kest::metadata_view_t::have_media");
    return owns_any(handle_, media_links, description, media_id);
}

item_list metadata_view_t::get_media(const description_t& description, long media_id) const {
    const nub::timer timer("kest::metadata_view_t::get_media");
    return read_items(select_owned(handle_, media_links, description, media_id), description);
}

item_list metadata_view_t::get_media_items_of_type(long media_id, metadata_type type) const {
    return items_of_type(handle_, media_links, media_id, type);
}

item_list metadata_view_t::get_all_media_items(long media_id) const {
    return all_items(handle_, media_links, media_id);
}

bool metadata_view_t::have_tag(const description_t& description, long tag_id) const {
    return owns_any(handle_, tag_links, description, tag_id);
}

item_list metadata_view_t::get_tag(const description_t& description, long tag_id) const {
    return read_items(select_owned(handle_, tag_links, description, tag_id), description);
}

item_list metadata_view_t::get_tag_items_of_type(long tag_id, metadata_type type) const {
    return items_of_type(handle_, tag_links, tag_id, type);
}

item_list metadata_view_t::get_all_tag_items(long tag_id) const {
    return all_items(handle_, tag_links, tag_id);
}

bool metadata_view_t::have_unassociated(const description_t& description) const {
    return select_ids(handle_, description, of_description).has_rows();
}

item_list metadata_view_t::get_unassociated(const description_t& description) const {
    return read_items(select_all(handle_, description), description);
}

// The description has to be the one the item was stored with: it selects the table, and the same
// id in another table is another value.
metadata_item metadata_view_t::get_item(long item_id, const description_t& description) const {
    return {dbl::load_record(table_of_records(handle_, description), item_id), description};
}

void metadata_view_t::create_media(metadata_item& item, long media_id) const {
    const nub::timer timer("kest::metadata_view_t::create_media");
    // The refusal comes before the first write, so a refused item leaves neither a value nor a
    // link.
    refuse_second_item(handle_, media_links, item, media_id, second_on_media);
    add_to_owner(handle_, media_links, item, media_id);
}

void metadata_view_t::create_tag(metadata_item& item, long tag_id) const {
    refuse_second_item(handle_, tag_links, item, tag_id, second_on_tag);
    add_to_owner(handle_, tag_links, item, tag_id);
}

void metadata_view_t::create_stack(metadata_item& item, long stack_tag_id) const {
    refuse_second_item(handle_, tag_links, item, stack_tag_id, second_on_stack);
    // Links through the tag table like create_tag(), but does not mark the stack's tag as changed.
    store_and_link(handle_, tag_links, item, stack_tag_id);
}

void metadata_view_t::create_unassociated(metadata_item& item) const {
    if (!item.get_description().get_can_have_multiple_items() && have_unassociated(item.get_description())) {
        throw std::logic_error(second_on_media);
    }
    help_create_metadata_item(item);
}

// Needs no refuse_second_item(): it adds only when the owner has no value of the description. If
// there are several, the first one found is overwritten and the others stay.
void metadata_view_t::put_media(metadata_item& item, long media_id) const {
    if (!overwrite_first(select_owned(handle_, media_links, item.get_description(), media_id), item)) {
        add_to_owner(handle_, media_links, item, media_id);
    }
}

void metadata_view_t::put_tag(metadata_item& item, long tag_id) const {
    // overwrite_first() also marks the tag as changed, through set_value(); the branch below does
    // so through add_to_owner().
    if (!overwrite_first(select_owned(handle_, tag_links, item.get_description(), tag_id), item)) {
        add_to_owner(handle_, tag_links, item, tag_id);
    }
}

// Searches by description alone, and a new value gets no link.
void metadata_view_t::put_unassociated(metadata_item& item) const {
    if (!overwrite_first(select_all(handle_, item.get_description()), item)) {
        help_create_metadata_item(item);
    }
}

bool metadata_view_t::overwrite_first(const dbl::query& existing, metadata_item& item) const {
    const std::optional<long> id = existing.first_id();
    if (id) {
        // Has to precede set_value(), which finds the row by this id. It also tells the caller
        // which item was overwritten.
        item.id_ = *id;
        set_value(item);
    }
    return id.has_value();
}

// Always inserts: an item that already has an id gets another row and takes on its id.
void metadata_view_t::help_create_metadata_item(metadata_item& item) const {
    const nub::timer timer("kest::metadata_view_t::help_create_metadata_item");
    dbl::record row(table_of_records(handle_, item.get_description()));
    // Looked up, as the description may have been rolled back since it was read.
    row["description_id"] = get_metadata_description(handle_, item.get_description().get_id()).get_id();
    row["value"] = item.to_cell_value();
    row.save();
    // Set only after the save, so an item that could not be stored keeps the id it had.
    item.id_ = row.get("id").get_long();
}

void metadata_view_t::set_value(const metadata_item& item) const {
    // Loads the stored row, so that only the value changes and the link and description stay.
    dbl::record row = load_row(handle_, item);
    row["value"] = item.to_cell_value();
    row.save();
    mark_owners_changed(handle_, item);
}

void metadata_view_t::remove_item(const metadata_item& item) const {
    load_row(handle_, item).remove(dbl::on_reference::cascade);
    mark_owners_changed(handle_, item);
}

}  // namespace kest
