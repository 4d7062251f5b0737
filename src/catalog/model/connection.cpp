/*
 * Opens a catalog file and sees to it that the stack namespace and the database-relative volume
 * exist. The handle is a shared pointer to a raw pointer to the owned connection, so all its
 * copies see when the catalog closes. The constructor fills it before it calls the two `ensure`
 * functions, which work through it.
 */
#include "catalog/model/connection.h"

#include "catalog/model/tag_namespaces.h"
#include "catalog/model/volume.h"
#include "catalog/store/errors.h"
#include "catalog/store/internal_connection.h"
#include "catalog/store/transaction.h"
#include "database/errors.h"
#include "support/files.h"

namespace kest {
namespace {

/// Looks again under the write lock, as another process may be opening the same new file.
template <class Exists, class Create>
void create_once(const connection_handle& handle, Exists exists, Create create) {
    // When another process was faster, the transaction is left without `end`, as there is nothing
    // to store.
    transaction creating(handle);
    creating.begin();
    if (!exists(handle)) {
        create(handle);
        creating.end();
    }
}

}  // namespace

connection::connection(open_mode mode, const std::string& path) {
    if (mode == open_mode::must_exist && !lmg_util::path_exists(path)) {
        throw file_nonexistant_error("The database file " + path + " does not exist.");
    }
    try {
        owner_ = std::make_unique<internal_connection>(
            path, mode == open_mode::must_exist ? dbl::missing_file::refused : dbl::missing_file::created);
        handle_ = std::make_shared<internal_connection*>(owner_.get());
        ensure_stack_namespace(handle_);
        ensure_database_relative_volume(handle_);
    } catch (const dbl::internal_database_error&) {
        throw database_corrupt_error();
    }
}

// Runs before the members are destroyed, so the remaining copies of the handle read null by the
// time the connection goes away.
connection::~connection() {
    *handle_ = nullptr;
}

void ensure_stack_namespace(const connection_handle& handle) {
    // This first look takes no write lock, so opening a complete catalog doesn't have to wait for
    // one here.
    if (!stack_namespace_exists(handle)) {
        create_once(handle, stack_namespace_exists,
                    [](const connection_handle& catalog) { create_custom_tag_namespace(catalog, stack_ns); });
    }
}

void ensure_database_relative_volume(const connection_handle& handle) {
    if (has_database_relative_volume(handle)) {
        repair_database_relative_volume_serial(handle);
    } else {
        create_once(handle, has_database_relative_volume, create_database_relative_volume);
    }
}

}  // namespace kest
