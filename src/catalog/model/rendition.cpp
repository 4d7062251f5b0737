/*
 * Looks up and creates the kinds of rendition, and follows the links between a master and its
 * renditions. The free functions and the media method for descriptions go through one shared
 * description_table, where get may answer from the connection's cache and load goes past it. The
 * links are queried afresh on each call, from a table that pairs a rendition's id with its
 * master's.
 */
#include "catalog/model/rendition.h"

#include "catalog/model/description_table.h"
#include "catalog/model/media.h"

namespace kest {
namespace {

rendition_description_t from_record(const dbl::record& row) {
    return {row.get("id").get_long(), row.get("identifier").get_string()};
}

// Binds the database table, the connection's cache and the row conversion together, so that every
// lookup below builds its result in the same way.
constexpr description_table<rendition_description_t> descriptions{
    get_rendition_description_table, &internal_connection::rendition_descriptions, from_record};

}  // namespace

bool rendition_description_id_exists(const connection_handle& handle, long id) {
    return descriptions.exists(handle, id);
}

bool rendition_description_identifier_exists(const connection_handle& handle, std::string_view identifier) {
    return descriptions.exists(handle, identifier);
}

rendition_description_t create_rendition_description(const connection_handle& handle,
                                                     std::string_view identifier) {
    // The result is read from the row after the save, because it carries the id of the stored row.
    dbl::record row = descriptions.new_record(handle, identifier);
    row.save();
    return from_record(row);
}

rendition_description_t get_rendition_description(const connection_handle& handle, long id) {
    return descriptions.get(handle, id);
}

rendition_description_t get_rendition_description_by_identifier(const connection_handle& handle,
                                                                std::string_view identifier) {
    return descriptions.get(handle, identifier);
}

rendition_description_t load_rendition_description(const connection_handle& handle, long id) {
    return descriptions.load(handle, "id", id);
}

rendition_description_t load_rendition_description_by_identifier(const connection_handle& handle,
                                                                 std::string_view identifier) {
    return descriptions.load(handle, "identifier", identifier);
}

rendition_description_t media::get_rendition_description() const {
    return descriptions.get(handle_, row_.get("rendition_description_id").get_long());
}

// Empty when no row names this item as master. The query sets no order, so callers cannot rely on
// one.
std::vector<long> media::get_rendition_ids() const {
    return query_t("SELECT rendition_id FROM rendition_to_master_table WHERE master_id = :master_id", handle_)
        .bind(":master_id", get_id())
        .ids();
}

// The reverse of get_rendition_ids: with a row of rendition 7 and master 3, item 7 gives 3 here
// and item 3 lists 7 there. Asking a master is the caller's mistake, hence a logic_error, while a
// rendition without a link row is bad data, hence a runtime_error.
long media::get_master_id() const {
    if (is_master()) {
        throw std::logic_error("Cannot get the master id of a master.");
    }
    const auto master_id =
        query_t("SELECT master_id FROM rendition_to_master_table WHERE rendition_id = :rendition_id", handle_)
            .bind(":rendition_id", get_id())
            .first_id();
    if (!master_id) {
        throw std::runtime_error(
            "The database is in an invalid state. No master id exists for this rendition.");
    }
    return *master_id;
}

}  // namespace kest
