// The boundary of the shared library, which no exception crosses.

#include "kova/kova.h"
#include "sync_front/conflict_xml.h"
#include "sync_front/guarded.h"
#include "sync_front/membership/client.h"
#include "sync_front/prefs_file.h"
#include "sync_front/prefs_text.h"
#include "sync_front/session.h"
#include "tandry/tandry.h"

namespace KOVA {
namespace {

session the_session;

}  // namespace

bool GetSyncPrefs(SyncPrefs& prefs, std::string catalog_folder) {
    prefs = guarded([&] { return parse_prefs(read_pref_file(catalog_folder)); }, default_prefs());
    return true;
}

bool SetSyncPrefs(SyncPrefs prefs) {
    const auto write = [&] {
        return write_pref_file(format_prefs(prefs), sync_options_mode, tandry::management::get_vrtuser_id());
    };
    return guarded(write, unknown_error) == no_error;
}

bool GetCurrentServerTimeFromVRT(std::string& server_time) {
    std::optional<std::string> time = guarded(&fetch_server_time, std::nullopt);
    if (time) {
        server_time = std::move(*time);
    }
    return time.has_value();
}

error_code GetXMLForSyncPrefs(std::string catalog_folder, std::string& settings_xml, std::string& online_xml,
                              std::string /*user_id*/) {
    return guarded([&] { return the_session.list_albums(catalog_folder, settings_xml, online_xml); },
                   unknown_error);
}

error_code SaveSyncPrefs(std::string selection_xml, std::string options_xml, std::string user_id) {
    return guarded([&] { return the_session.save_selection(selection_xml, options_xml, user_id); },
                   unknown_error);
}

error_code GetManualConflictResolutionXML(std::vector<int> conflict_ids, std::vector<int> deleted_ids,
                                          std::string& conflict_xml, std::string online_folder, std::string) {
    return guarded([&] { return write_conflict_xml(conflict_ids, deleted_ids, online_folder, conflict_xml); },
                   unknown_error);
}

bool ChangeCatalog() {
    return guarded([] { return the_session.change_catalog(); }, false);
}

}  // namespace KOVA
