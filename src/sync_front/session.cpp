#include "sync_front/session.h"

#include "sync_front/album_selection.h"
#include "sync_front/diagnostics.h"
#include "sync_front/prefs_file.h"
#include "sync_front/settings_xml.h"
#include "sync_front/sync_catalog.h"
#include "tandry/tandry.h"

namespace KOVA {

error_code session::list_albums(const std::string& catalog_folder, std::string& settings_xml,
                                std::string& online_xml) {
    try {
        current_folder_ = catalog_folder;
        return write_listings(settings_xml, online_xml);
    } catch (...) {
        return report(failures::exception);
    }
}

error_code session::write_listings(std::string& settings_xml, std::string& online_xml) {
    if (const std::string sync_catalog = tandry::management::get_sync_catalog(); sync_catalog.empty()) {
        if (!change_catalog()) {
            return report(failures::catalog_refused);
        }
    } else if (sync_catalog != current_folder_) {
        return report(failures::other_catalog);
    }
    const std::string catalog_file = sync_catalog_file();

    const bool signed_in = tandry::management::get_is_user_signed_in();
    const std::string ticket = tandry::management::get_ticket_vector();
    if (!signed_in || ticket.empty()) {
        return report(signed_in ? failures::no_ticket : failures::signed_out);
    }
    online_account account;
    if (const error_code fetched = fetch_online_account(ticket, account); fetched != no_error) {
        return fetched;
    }
    append_online_xml(account, online_xml, online_albums_);

    const kest::connection catalog(kest::open_mode::must_exist, catalog_file);
    if (!catalog.handle()) {
        return report(failures::no_connection);
    }
    append_settings_xml(catalog.handle(), current_folder_, settings_xml);
    return no_error;
}

error_code session::save_selection(std::string_view selection_xml, std::string_view options_xml,
                                   std::string_view user_id) {
    if (selection_xml.empty() || options_xml.empty()) {
        online_albums_.clear();
        return no_error;
    }
    const auto catalog = try_open_sync_catalog();
    if (!catalog) {
        return connection_not_valid;
    }
    if (const error_code written = write_pref_file(options_xml, sync_options_mode, user_id);
        written != no_error) {
        return written;
    }
    return apply_album_selection(catalog->handle(), selection_xml, online_albums_) ? no_error : unknown_error;
}

bool session::change_catalog() const {
    return change_sync_catalog(current_folder_);
}

}  // namespace KOVA
