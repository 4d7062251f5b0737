// Switches sync on for a catalog and prints its albums.

#include <iostream>

#include <kova/kova.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: host CATALOG_FOLDER/\n";
        return 2;
    }
    const std::string folder = argv[1];

    std::string settings_xml, online_xml;
    KOVA::error_code result = KOVA::GetXMLForSyncPrefs(folder, settings_xml, online_xml, "");
    if (result == KOVA::change_sync_catalog_required && KOVA::ChangeCatalog()) {
        result = KOVA::GetXMLForSyncPrefs(folder, settings_xml, online_xml, "");
    }
    if (result != KOVA::no_error) {
        std::cerr << "The albums cannot be listed: error " << result << '\n';
        return 1;
    }
    std::cout << settings_xml << '\n';

    KOVA::SyncPrefs prefs;
    KOVA::GetSyncPrefs(prefs, folder);
    prefs.syncOn = true;
    return KOVA::SetSyncPrefs(prefs) ? 0 : 1;
}
