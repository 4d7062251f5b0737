/*
 * Serves metadata descriptions, by id or identifier, from one constant description_table, and
 * translates the two enumerations to and from the names stored in the database. The get and exists
 * functions go through the caches of the connection, and the load functions straight to the table.
 * Rows become descriptions in from_record(), whether they were looked up or have just been
 * created. A name or value without a counterpart ends in std::logic_error, so a row with an
 * unknown type cannot be read.
 */
#include "catalog/model/metadata_description.h"

#include "catalog/model/description_table.h"
#include "catalog/model/stored_names.h"

namespace kest {
namespace {

// Position ties a name to its enumerator, so the order has to follow metadata_type. The names are
// in stored rows too: renaming one would make the rows that carry the old name unreadable.
constexpr stored_names<metadata_type, 5> data_types{
    {"string_type", "integer_type", "decimal_type", "date_time_type", "blob_type"}};

constexpr stored_names<metadata_association_type, 4> association_types{
    {"media_association_type", "tag_association_type", "stack_association_type",
     "unassociated_association_type"}};

metadata_description_t from_record(const dbl::record& row) {
    return metadata_description_t({
        .id = row.get("id").get_long(),
        .identifier = row.get("identifier").get_string(),
        .data_type = metadata_type_from_string(row.get("data_type").get_string()),
        .association_type = metadata_association_type_from_string(row.get("association_type").get_string()),
        .can_have_multiple_items = row.get("can_have_multiple_items").get_bool(),
    });
}

// Ties the shared lookups to the metadata description table, its caches and from_record(); the
// lookup functions below only forward to it.
constexpr description_table<metadata_description_t> descriptions{
    get_metadata_description_table, &internal_connection::metadata_descriptions, from_record};

}  // namespace

metadata_type metadata_type_from_string(std::string_view name) {
    return value_or_throw<std::logic_error>(data_types.value_of(name),
                                            "An unrecognized metadata type string was encountered.");
}

std::string metadata_type_to_string(metadata_type type) {
    return std::string(value_or_throw<std::logic_error>(data_types.name_of(type),
                                                        "An unrecognized metadata type was encounted."));
}

metadata_association_type metadata_association_type_from_string(std::string_view name) {
    return value_or_throw<std::logic_error>(
        association_types.value_of(name),
        "An unrecognized metadata association type string was encountered.");
}

std::string metadata_association_type_to_string(metadata_association_type type) {
    return std::string(value_or_throw<std::logic_error>(
        association_types.name_of(type), "An unrecognized metadata association type was encounted."));
}

bool metadata_description_id_exists(const connection_handle& handle, long id) {
    return descriptions.exists(handle, id);
}

bool metadata_description_identifier_exists(const connection_handle& handle, std::string_view identifier) {
    return descriptions.exists(handle, identifier);
}

metadata_description_t create_metadata_description(const connection_handle& handle,
                                                   std::string_view identifier, metadata_type data_type,
                                                   metadata_association_type association_type,
                                                   bool can_have_multiple_items) {
    // Throws for a taken identifier, so nothing is stored in that case.
    dbl::record row = descriptions.new_record(handle, identifier);
    // The enumerators are checked as they are converted, so a bad one stops the creation before
    // the save.
    row["data_type"] = metadata_type_to_string(data_type);
    row["association_type"] = metadata_association_type_to_string(association_type);
    row["can_have_multiple_items"] = can_have_multiple_items;
    row.save();
    // Read back from the saved row, which has the new id by now. The caches are not filled here.
    return from_record(row);
}

metadata_description_t get_metadata_description(const connection_handle& handle, long id) {
    return descriptions.get(handle, id);
}

metadata_description_t get_metadata_description_by_identifier(const connection_handle& handle,
                                                              std::string_view identifier) {
    return descriptions.get(handle, identifier);
}

metadata_description_t load_metadata_description(const connection_handle& handle, long id) {
    return descriptions.load(handle, "id", id);
}

metadata_description_t load_metadata_description_by_identifier(const connection_handle& handle,
                                                               std::string_view identifier) {
    return descriptions.load(handle, "identifier", identifier);
}

}  // namespace kest
