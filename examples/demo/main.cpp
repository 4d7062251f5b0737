// Goes through the exports as a settings dialog would, on the catalog in a folder or on a sample made there.

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include <boost/algorithm/string/replace.hpp>

#include "demo/album_list.h"
#include "demo/stage.h"
#include "kova/kova.h"

namespace demo {
namespace {

struct listing {
    std::string settings_xml;
    std::string online_xml;
};

void step(std::string_view what, std::string_view function) {
    static int number = 0;
    std::cout << '\n' << ++number << ". " << what << " (" << function << ")\n";
}

void require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The call failed.");
    }
}

void require(KOVA::error_code result) {
    if (result != KOVA::no_error) {
        throw std::runtime_error("The call failed with code " + std::to_string(result) + ".");
    }
}

KOVA::SyncPrefs read_options(const std::string& folder) {
    step("Read the options", "GetSyncPrefs");
    KOVA::SyncPrefs prefs;
    require(KOVA::GetSyncPrefs(prefs, folder));
    std::cout << std::boolalpha << "   sync on: " << prefs.syncOn
              << ", sync new albums: " << prefs.newAlbumsSyncAuto
              << ", ask before deleting: " << prefs.askBeforeDelete << '\n';
    return prefs;
}

listing list_albums(const std::string& folder) {
    step("List the albums", "GetXMLForSyncPrefs");
    listing listed;
    const auto list = [&] {
        return KOVA::GetXMLForSyncPrefs(folder, listed.settings_xml, listed.online_xml, "");
    };
    KOVA::error_code result = list();
    if (result == KOVA::change_sync_catalog_required) {
        std::cout << "   sync works on another catalog: switching to this one (ChangeCatalog)\n";
        require(KOVA::ChangeCatalog());
        result = list();
    }
    require(result);
    show_albums("In the catalog", read_albums(listed.settings_xml));
    show_albums("Online", read_albums(listed.online_xml));
    return listed;
}

/// A dialog hands the options back in the form in which the listing has them.
std::string options_in(const std::string& settings_xml) {
    constexpr std::string_view start_tag = "<syncoptions>";
    const std::size_t start = settings_xml.find(start_tag) + start_tag.size();
    return settings_xml.substr(start, settings_xml.rfind("\n</syncoptions>") - start);
}

void save_selection(const listing& listed) {
    step("Save a selection", "SaveSyncPrefs");
    std::vector<album> chosen;
    const std::vector<album> local = read_albums(listed.settings_xml);
    const auto is_unmarked_album = [](const album& tag) { return tag.type == "collection" && tag.mark == 0; };
    if (const auto found = std::ranges::find_if(local, is_unmarked_album); found != local.end()) {
        chosen.push_back(*found);
        std::cout << "   marking \"" << found->label << "\"\n";
    }
    chosen.push_back(read_albums(listed.online_xml).at(0));
    std::cout << "   bringing in \"" << chosen.back().label << "\"\n";
    require(KOVA::SaveSyncPrefs(selection_of(chosen), options_in(listed.settings_xml), std::string(user_id)));
}

void switch_sync_on(KOVA::SyncPrefs prefs) {
    step("Read the server time", "GetCurrentServerTimeFromVRT");
    require(KOVA::GetCurrentServerTimeFromVRT(prefs.serverTime));
    std::cout << "   " << prefs.serverTime << '\n';

    step("Switch sync on as of that time", "SetSyncPrefs");
    prefs.syncOn = true;
    require(KOVA::SetSyncPrefs(prefs));
    std::cout << "   stored in syncdb/" << user_id << ".pref\n";
}

std::string describe_conflicts(const sync_findings& findings) {
    step("Describe conflicts and deletions", "GetManualConflictResolutionXML");
    std::string xml;
    require(KOVA::GetManualConflictResolutionXML(findings.conflict_ids, findings.deleted_ids, xml,
                                                 findings.online_folder, ""));
    std::cout << "   " << boost::replace_all_copy(xml, "><", ">\n   <") << '\n';
    return xml;
}

void run(const std::string& folder) {
    const sync_findings findings = set_stage(folder);
    std::cout << "Stand-ins play the sync library and the online service. Lines at the margin without a\n"
                 "number of a step are kova's own traces and debugger output.\n";

    const KOVA::SyncPrefs prefs = read_options(folder);
    save_selection(list_albums(folder));
    const listing listed = list_albums(folder);
    write_file(folder + "settings.xml", listed.settings_xml);
    write_file(folder + "online.xml", listed.online_xml);
    switch_sync_on(prefs);
    write_file(folder + "conflicts.xml", describe_conflicts(findings));

    std::cout << "\nLeft in " << folder << ": catalog.lmg7db, syncdb/" << user_id << ".pref, ";
    for (const int id : findings.conflict_ids) {
        std::cout << "online/" << id << "/online.xml, ";
    }
    std::cout << "settings.xml, online.xml, conflicts.xml\n";
}

}  // namespace
}  // namespace demo

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kova_demo FOLDER\n";
        return 2;
    }
    try {
        std::cout << std::unitbuf;  // keeps the steps in order with the debugger output
        demo::run(std::string(argv[1]) + '/');
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "demo: " << error.what() << '\n';
        return 1;
    }
}
