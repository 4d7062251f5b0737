#pragma once

#include <cstdint>
#include <string>
#include <vector>

#if !defined(_WIN32)
#define KOVA_API __attribute__((visibility("default")))
#elif defined(kova_EXPORTS)
#define KOVA_API __declspec(dllexport)
#else
#define KOVA_API __declspec(dllimport)
#endif

// The online-sync settings of a photo manager.
//
// All text is UTF-8, and every folder ends with a separator. The host shares one standard library and one
// heap with this library, and makes one call at a time. No function throws, or leaves a file open.
//
// The sync library `tandry` knows who is signed in and which catalog is the sync catalog. The membership
// library `vrt` is loaded when a call needs the online service.

namespace KOVA {

enum error_code {
    no_error = 0,
    no_valid_user = 1,  ///< a user is signed in, but has no ticket
    unknown_error = 2,
    not_logged_in = 4,
    invalid_credentials = 5,           ///< the online service refuses the ticket or the list of albums
    connection_not_valid = 6,          ///< there is no sync catalog, or it cannot be opened
    change_sync_catalog_required = 7,  ///< sync works on another catalog; see ChangeCatalog
};

/// One user's sync options.
struct SyncPrefs {
    bool syncOn = false;
    bool newAlbumsSyncAuto = false;
    bool askBeforeDelete = false;
    bool resolveConflictsAuto = false;
    bool restrictFileSize = false;
    bool syncAllSelection = false;
    std::int32_t restrictFileSizeValue = 0;  ///< in a unit of the host's choice
    std::string serverTime;
    std::string downloadLocationPath;
};

/// Reads the signed-in user's options from below the catalog folder, and stores the defaults there when there
/// are none. What cannot be read has its default, so the result is always true.
KOVA_API bool GetSyncPrefs(SyncPrefs& prefs, std::string catalog_folder);

/// Stores the signed-in user's options below the sync catalog, whole or not at all. Without a sync catalog,
/// the photo manager's current catalog becomes it. False also for a text that XML cannot hold.
KOVA_API bool SetSyncPrefs(SyncPrefs prefs);

/// Asks the online service for its time. False leaves the text as it was.
KOVA_API bool GetCurrentServerTimeFromVRT(std::string& server_time);

/// Appends the catalog's albums and the options to `settings_xml`, and the online albums and the storage
/// quota to `online_xml`. The folder must be exactly the sync catalog, or becomes it when there is none. A
/// catalog that cannot be opened or read is an unknown_error. What XML cannot hold of a value is written as
/// U+FFFD. `user_id` is not used.
KOVA_API error_code GetXMLForSyncPrefs(std::string catalog_folder, std::string& settings_xml,
                                       std::string& online_xml, std::string user_id);

/// Stores `options_xml` as that user's options, then marks, unmarks and creates albums in the sync catalog.
/// An element of `selection_xml` stands for an album when it has the attributes below in that order; only the
/// first is known by its name. An album without a local id is created in the group that encloses it.
///
///     <tag localid="" onlineid="o7" unused="" name="Alps" status="1" unused2="" type="collection"/>
///
/// Status 1 or 3 marks and 0 unmarks. An entry that fails, or whose link `tandry` refuses, makes the result
/// unknown_error, but the others are still applied. With either text empty, the call only forgets the online
/// albums listed so far.
KOVA_API error_code SaveSyncPrefs(std::string selection_xml, std::string options_xml, std::string user_id);

/// Sets `conflict_xml` to a description of these media of the sync catalog. The online side of a conflict is
/// the file "<id>/online.xml" in `online_folder`. A catalog that cannot be read once it is open is an
/// unknown_error; after any failure the text holds only its opening tags. The last parameter is not used.
KOVA_API error_code GetManualConflictResolutionXML(std::vector<int> conflict_ids,
                                                   std::vector<int> deleted_ids, std::string& conflict_xml,
                                                   std::string online_folder, std::string);

/// Makes the folder that GetXMLForSyncPrefs was last given the sync catalog.
KOVA_API bool ChangeCatalog();

}  // namespace KOVA
