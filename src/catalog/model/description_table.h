/*
 * Looks up descriptions by id or by identifier, first in the caches of the connection and then in
 * the database. exists() asks the cache and queries only on a miss; get() hands the cache a loader
 * that ends in load(), which selects the one matching row and turns it into a Description through
 * from_record. new_record() prepares a row for an identifier that is still free and leaves the
 * other columns and the save to the caller. The struct holds no connection, so one constant can
 * serve them all.
 */
#pragma once

#include <stdexcept>
#include <string_view>

#include "catalog/store/internal_connection.h"
#include "catalog/store/query.h"
#include "catalog/store/tables.h"
#include "support/text/concat.h"

namespace kest {

/// The lookups that metadata descriptions and rendition descriptions have in common: a table with an id and
/// an identifier, behind two caches of the connection.
template <class Description>
struct description_table {
    table_accessor table;
    // Picks the pair of caches by member pointer, so the same code reaches the right pair on
    // whichever connection the handle names.
    description_caches<Description> internal_connection::*caches;
    Description (*from_record)(const dbl::record&);

    bool exists(const connection_handle& handle, long id) const {
        return caches_of(handle).by_id.contains(id) || is_stored(handle, "id", id);
    }

    bool exists(const connection_handle& handle, std::string_view identifier) const {
        return caches_of(handle).by_identifier.contains(identifier) ||
               is_stored(handle, "identifier", identifier);
    }

    Description get(const connection_handle& handle, long id) const {
        return caches_of(handle).by_id.get(id, [&](long) { return load(handle, "id", id); });
    }

    Description get(const connection_handle& handle, std::string_view identifier) const {
        const auto load_it = [&](std::string_view) { return load(handle, "identifier", identifier); };
        return caches_of(handle).by_identifier.get(identifier, load_it);
    }

    // Only the value is bound. The column name goes into the SQL text as it is, so it has to be a
    // literal column name: "identifier" gives WHERE identifier = :identifier.
    Description load(const connection_handle& handle, std::string_view column, dbl::entry_data value) const {
        const dbl::table rows = table(get_database(handle));
        const std::string parameter = lmg_util::concat(":", column);
        return from_record(
            {rows, dbl::select_from(rows, lmg_util::concat(" WHERE ", column, " = ", parameter))
                       .bind(parameter, std::move(value))
                       .single_row()});
    }

    /// A row to be filled in and saved. Throws std::logic_error when the identifier is taken.
    dbl::record new_record(const connection_handle& handle, std::string_view identifier) const {
        if (exists(handle, identifier)) {
            throw std::logic_error(lmg_util::concat("Could not create the metadata description, because '",
                                                    identifier, "' is already a metadata description."));
        }
        dbl::record row(table(get_database(handle)));
        row["identifier"] = identifier;
        return row;
    }

private:
    description_caches<Description>& caches_of(const connection_handle& handle) const {
        return lock_connection(handle).*caches;
    }

    bool is_stored(const connection_handle& handle, std::string_view column, dbl::entry_data value) const {
        return query_t(lmg_util::concat("SELECT id FROM ", table.name, " WHERE ", column, " = :key"), handle)
            .bind(":key", std::move(value))
            .has_rows();
    }
};

}  // namespace kest
