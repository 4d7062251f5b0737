// Switches sync on for a catalog and prints its albums.

#include <iostream>
#include <string>

#include <kova/kova.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

int usage() {
    std::cerr << "usage: host CATALOG_FOLDER/\n";
    return 2;
}

int run(const std::string& folder) {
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

}  // namespace

#ifdef _WIN32
// kova takes UTF-8, where main() would be given the command line in the ANSI code page.
int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return usage();
    }
    std::string folder(::WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, nullptr, 0, nullptr, nullptr), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, argv[1], -1, folder.data(), static_cast<int>(folder.size()), nullptr,
                          nullptr);
    return run(folder.c_str());  // without the NUL
}
#else
int main(int argc, char** argv) {
    return argc == 2 ? run(argv[1]) : usage();
}
#endif
