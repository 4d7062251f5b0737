/*
 * Describes the tables of the current catalog schema in memory; nothing here touches a database.
 * Small helpers make columns, describe() assembles them with their indexes into a table, and
 * define_catalog_tables() gathers the results. A table with foreign keys calls the define function
 * of each target and gets a fresh description, so these calls must never form a cycle.
 */
#include "catalog/store/schema.h"

#include <initializer_list>

#include "catalog/store/tables.h"
#include "support/text/concat.h"

namespace kest {
namespace {

using dbl::column_description;
using dbl::column_type;
using dbl::constraint_t;
using dbl::table_description;

// Tables made with with_id get their id column from table_description, so the column lists below
// do not mention it.
constexpr auto with_id = dbl::id_column::automatic;
constexpr auto without_id = dbl::id_column::none;
constexpr auto key = dbl::key_role::primary;
constexpr auto no_key = dbl::key_role::none;

// The column type follows from T, and null is refused.
template <class T>
column_description required(std::string_view name, dbl::key_role role = no_key) {
    return {name, column_type::of<T>(), constraint_t::not_null, role};
}

// Text is not null unless the caller passes another constraint; constraint_t::none is what lets a
// tag's name and type_name be null. SQLite itself does not enforce a declared text width.
column_description text(std::string_view name, int width, constraint_t constraint = constraint_t::not_null,
                        dbl::key_role role = no_key) {
    return {name, column_type::of<std::string>(width), constraint, role};
}

column_description date_time(std::string_view name) {
    return required<boost::posix_time::ptime>(name);
}

// Shared by media and tags. The version 7 definition removes this column by its name, so renaming
// it here means changing it there too.
column_description change_stamp() {
    return required<long>("change_id").as_stamp();
}

// The target's id is looked up by name, so the target needs such a column: the volume table has
// one, the version table does not. Pass `unique` as the option where a target row may be
// referenced only once.
column_description reference(std::string_view name, const table_description& target,
                             dbl::key_role role = no_key,
                             dbl::foreign_key_option option = dbl::foreign_key_option::not_null) {
    return {name, dbl::foreign_key_description(target, target.column("id"), option), role};
}

/// An index is named by its table and this suffix.
struct index {
    std::string_view suffix;
    // Order matters: an index on parent_id, sibling_index, id yields the rows of one parent
    // already sorted by sibling_index.
    std::vector<std::string> columns;
};

// Columns are added in the order listed. The suffix brings its own leading underscore, since name
// and suffix are joined directly: "tag_table" and "_change_id_index" give
// "tag_table_change_id_index".
table_description describe(std::string_view name, dbl::id_column id,
                           std::initializer_list<column_description> columns,
                           std::initializer_list<index> indexes = {}) {
    table_description table(name, id);
    for (const column_description& column : columns) {
        table.add_column(column);
    }
    for (const index& each : indexes) {
        table.add_index(lmg_util::concat(name, each.suffix), each.columns);
    }
    return table;
}

// The key is the pair of stack and media, so a media appears at most once in a stack. media_index
// is outside the key, so the table does not stop two members from sharing a position; the stack
// index then orders them by media_id. The media index serves the opposite question, which stacks
// hold a given media.
table_description describe_stack_members(std::string_view name) {
    return describe(name, without_id,
                    {
                        reference("stack_tag_id", define_tag_table(), key),
                        reference("media_id", define_media_table(), key),
                        required<long>("media_index"),
                    },
                    {
                        {"_media_clustered_index", {"media_id", "stack_tag_id"}},
                        {"_stack_clustered_index", {"stack_tag_id", "media_index", "media_id"}},
                    });
}

// media_id is unique, so a media has at most one date range in each such table. Each end of the
// range has its own index, because one index can sort by only one of them first.
table_description describe_sort_dates(std::string_view name) {
    return describe(name, without_id,
                    {
                        reference("media_id", define_media_table(), key, dbl::foreign_key_option::unique),
                        date_time("search_date_begin"),
                        date_time("search_date_end"),
                    },
                    {
                        {"_begin_index", {"search_date_begin", "media_id"}},
                        {"_end_index", {"search_date_end", "media_id"}},
                    });
}

// The default index starts with the description and then the value, so a search for one
// description and a range of values reads one stretch of the index and finds the row ids there
// too. Suffixes differ between the value tables and are part of the index names.
table_description describe_values(std::string_view name, column_type type, std::string_view index_suffix,
                                  std::vector<std::string> indexed = {"description_id", "value", "id"}) {
    return describe(name, with_id,
                    {
                        reference("description_id", define_metadata_description_table()),
                        {"value", type, constraint_t::not_null},
                    },
                    {{index_suffix, std::move(indexed)}});
}

/// `metadata_id` names a row of any of the five value tables, so it cannot be a foreign key.
table_description describe_metadata_links(std::string_view name, const std::string& owner,
                                          const table_description& owners) {
    // The owner's name shapes both a column and an index: "media" gives media_id and the suffix
    // "_media_clustered_index". The two indexes let a link be followed from either side.
    const std::string owner_id = owner + "_id";
    return describe(name, without_id,
                    {
                        reference(owner_id, owners, key),
                        required<long long>("metadata_id", key),
                    },
                    {
                        {"_" + owner + "_clustered_index", {owner_id, "metadata_id"}},
                        {"_metadata_clustered_index", {"metadata_id", owner_id}},
                    });
}

}  // namespace

// There is no key, so the table itself does not limit the number of rows.
table_description define_version_table() {
    return describe(tables::version, without_id, {required<long>("version_number")});
}

// change_type is the key, so there is one row for each type, and change_id is an ordinary value in
// it.
table_description define_change_table() {
    return describe(tables::change, without_id,
                    {
                        required<long>("change_id"),
                        text("change_type", 255, constraint_t::not_null, key),
                    });
}

// One time stamp at most for each change id.
table_description define_db_change_timestamp_table() {
    return describe(tables::db_change_timestamp, without_id,
                    {
                        {"change_id", column_type::of<long>(), constraint_t::unique, key},
                        date_time("change_date_time"),
                    });
}

// serial is unique, so a volume can be found by it without ambiguity. drive_path_if_builtin is not
// null, so a row needs some text there for any kind of volume.
table_description define_volume_table() {
    return describe(tables::volume, with_id,
                    {
                        text("description", 255),
                        text("serial", 255, constraint_t::unique),
                        text("drive_path_if_builtin", 255),
                        text("type", 255),
                    });
}

// Media rows reference this table through a column that is not null, so masters carry a
// description id as well.
table_description define_rendition_description_table() {
    return describe(tables::rendition_description, with_id, {text("identifier", 255, constraint_t::unique)});
}

// rendition_id is unique, so a rendition belongs to one master: once the pair of master 1 and
// rendition 2 is stored, master 4 with rendition 2 is refused.
table_description define_rendition_to_master_table() {
    const table_description media = define_media_table();
    return describe(tables::rendition_to_master, with_id,
                    {
                        reference("master_id", media, key),
                        reference("rendition_id", media, no_key, dbl::foreign_key_option::unique),
                    },
                    {
                        {"_rendition_clustered_index", {"rendition_id", "master_id"}},
                        {"_master_clustered_index", {"master_id", "rendition_id"}},
                    });
}

// The path indexes cover the two search columns, not full_filepath, so a lookup by full_filepath
// alone has no index to use. Nor is that column unique: the table accepts two rows with the same
// path.
table_description define_media_table() {
    return describe(tables::media, with_id,
                    {
                        change_stamp(),
                        text("full_filepath", 260),
                        text("filepath_search_index", 256),
                        text("filename_search_index", 256),
                        text("mime_type", 63),
                        reference("volume_id", define_volume_table()),
                        date_time("search_date_begin"),
                        date_time("search_date_end"),
                        reference("rendition_description_id", define_rendition_description_table()),
                    },
                    {
                        {"_change_id_index", {"change_id", "id"}},
                        {"_filepath_index", {"filepath_search_index", "filename_search_index", "id"}},
                        {"_filename_index", {"filename_search_index", "id"}},
                        {"_volume_index", {"volume_id", "id"}},
                        {"_search_date_begin_index", {"search_date_begin", "id"}},
                        {"_search_date_end_index", {"search_date_end", "id"}},
                        {"_mimetype_index", {"mime_type", "id"}},
                    });
}

// parent_id is a plain number, so the database does not check that the parent exists. It could not
// be made with reference() on this table, as calling define_tag_table() from here would recurse
// without end.
table_description define_tag_table() {
    return describe(tables::tag, with_id,
                    {
                        change_stamp(),
                        text("name", 255, constraint_t::none),
                        required<long>("parent_id"),
                        required<long>("sibling_index"),
                        text("type_name", 255, constraint_t::none),
                        required<bool>("media_is_ordered"),
                        required<bool>("can_tag_media"),
                        required<bool>("can_have_children"),
                        required<bool>("applies_to_all_in_media_stack"),
                        required<bool>("applies_to_all_in_version_stack"),
                    },
                    {
                        {"_change_id_index", {"change_id", "id"}},
                        {"_parent_sibling_index", {"parent_id", "sibling_index", "id"}},
                    });
}

// A media carries a given tag at most once. Unlike the stack index, the tag index puts media_id
// before media_index, so reading a tag's media by position takes a separate sort.
table_description define_tag_to_media_table() {
    return describe(tables::tag_to_media, without_id,
                    {
                        reference("media_id", define_media_table(), key),
                        reference("tag_id", define_tag_table(), key),
                        required<long>("media_index"),
                    },
                    {
                        {"_tag_clustered_index", {"tag_id", "media_id", "media_index"}},
                        {"_media_clustered_index", {"media_id", "tag_id"}},
                    });
}

table_description define_media_stack_to_media_table() {
    return describe_stack_members(tables::media_stack_to_media);
}

// parent_id comes after the shared columns and is no foreign key, so the database does not check
// it.
table_description define_version_stack_to_media_table() {
    table_description table = describe_stack_members(tables::version_stack_to_media);
    table.add_column(required<long>("parent_id"));
    return table;
}

// Media stacks and version stacks have separate sort tables, so one media can have a different
// range in each.
table_description define_media_stack_sort_table() {
    return describe_sort_dates(tables::media_stack_sort);
}

table_description define_version_stack_sort_table() {
    return describe_sort_dates(tables::version_stack_sort);
}

// The data type and association are stored as text. identifier is not unique here, unlike that of
// a rendition description, so the table accepts it twice.
table_description define_metadata_description_table() {
    return describe(tables::metadata_description, with_id,
                    {
                        text("identifier", 255),
                        text("data_type", 32),
                        text("association_type", 32),
                        required<bool>("can_have_multiple_items"),
                    });
}

table_description define_metadata_string_table() {
    return describe_values(tables::metadata_string, column_type::of<std::string>(4096), "_value_index");
}

table_description define_metadata_integer_table() {
    return describe_values(tables::metadata_integer, column_type::of<long long>(), "_value_index");
}

table_description define_metadata_decimal_table() {
    return describe_values(tables::metadata_decimal, column_type::of<double>(), "_index");
}

table_description define_metadata_date_time_table() {
    return describe_values(tables::metadata_date_time, column_type::of<boost::posix_time::ptime>(), "_index");
}

// The index leaves the value out; otherwise it would hold a second copy of every blob.
table_description define_metadata_blob_table() {
    return describe_values(tables::metadata_blob, column_type::of<dbl::blob>(4096), "_index",
                           std::vector<std::string>{"description_id", "id"});
}

table_description define_media_to_metadata_table() {
    return describe_metadata_links(tables::media_to_metadata, "media", define_media_table());
}

table_description define_tag_to_metadata_table() {
    return describe_metadata_links(tables::tag_to_metadata, "tag", define_tag_table());
}

// The order is not one of dependency: the table linking renditions to masters comes before the
// media table it references. SQLite allows a foreign key to name a table that has not been created
// yet.
std::vector<table_description> define_catalog_tables() {
    return {
        define_version_table(),
        define_change_table(),
        define_db_change_timestamp_table(),
        define_volume_table(),
        define_rendition_description_table(),
        define_rendition_to_master_table(),
        define_media_table(),
        define_tag_table(),
        define_tag_to_media_table(),
        define_media_stack_to_media_table(),
        define_version_stack_to_media_table(),
        define_media_stack_sort_table(),
        define_version_stack_sort_table(),
        define_metadata_description_table(),
        define_metadata_string_table(),
        define_metadata_integer_table(),
        define_metadata_decimal_table(),
        define_metadata_date_time_table(),
        define_metadata_blob_table(),
        define_media_to_metadata_table(),
        define_tag_to_metadata_table(),
    };
}

}  // namespace kest
