#include "workloads.h"

#include <filesystem>
#include <fstream>

#include <kova/kova.h>

#include "bare_sqlite.h"
#include "catalog/model/connection.h"
#include "catalog/store/transaction.h"
#include "floors.h"
#include "support/text/concat.h"
#include "tandry/stand_in.h"
#include "vrt/stand_in.h"

namespace bench {
namespace {

using std::to_string;

void require_success(KOVA::error_code result) {
    if (result != KOVA::no_error) {
        throw std::runtime_error("an export returned " + to_string(result));
    }
}

void sync_on(const std::string& folder) {
    tandry::stand_in::current() = {.sync_catalog = folder};
}

/// The user's online albums, one in ten a group and one without the title that it would be listed by. None
/// is in a selection, so that saving one does no more than its floor does.
void open_online_account(int media_count) {
    namespace keys = VRT::keys;
    VRT::stand_in::state& service = VRT::stand_in::current();
    service = {.storage = VRT::stand_in::dictionary{{keys::storage_quota, "2147483648"},
                                                    {keys::storage_used, to_string(media_count * 2000LL)}}};
    for (int n = 0; n < media_count / 100; ++n) {
        service.albums.push_back(VRT::stand_in::dictionary{
            {keys::title, n == 1 ? "" : "Online " + to_string(n)},
            {keys::online_id, "account-" + to_string(n)},
            {keys::parents, n % 10 == 0 ? "" : "account-" + to_string(n / 10 * 10)},
            {keys::kind, n % 10 == 0 ? "album group" : "album"},
            {keys::rights, n % 3 == 0 ? "r" : "rw"},
            {keys::privacy, n % 2 == 0 ? "public" : "private"},
        });
    }
}

/// A third each: albums marked, albums unmarked, and online albums brought in.
std::vector<selected_album> make_selection(const landmarks& known) {
    std::vector<selected_album> selection;
    for (std::size_t n = 0; n < known.media.size() / 100; ++n) {
        const bool is_unmarked = n % 3 == 1;
        selection.push_back({n % 3 == 2 ? 0 : known.albums[n * 5],
                             is_unmarked ? "" : "online-" + to_string(n), "Shared " + to_string(n),
                             is_unmarked ? 0 : 1});
    }
    return selection;
}

std::string to_xml(const std::vector<selected_album>& selection) {
    std::string xml = "<tags>";
    for (const auto& [local_id, online_id, name, status] : selection) {
        lmg_util::append(xml, "<tag localid='", local_id != 0 ? to_string(local_id) : "", "' onlineid='",
                         online_id, "' a='' label='", name, "' status='", to_string(status),
                         "' b='' type='collection'/>");
    }
    return xml + "</tags>";
}

}  // namespace

workload settings_xml(int media_count) {
    open_online_account(media_count);
    const auto library = [](const std::string& folder) {
        sync_on(folder);
        std::string settings;
        std::string online;
        require_success(KOVA::GetXMLForSyncPrefs(folder, settings, online, "guest"));
        return settings += online;
    };
    return {"settings_xml", library, floor_settings_xml};
}

workload save_selection(const landmarks& known) {
    const std::vector<selected_album> selection = make_selection(known);
    const auto library = [xml = to_xml(selection)](const std::string& folder) {
        sync_on(folder);
        require_success(KOVA::SaveSyncPrefs(xml, std::string(options_xml), "guest"));
        return to_string(tandry::stand_in::current().tags.size());
    };
    const auto floor = [selection](const std::string& folder) {
        sync_on(folder);
        floor_save_selection(folder, selection);
        return to_string(tandry::stand_in::current().tags.size());
    };
    return {"save_selection", library, floor};
}

workload conflict_xml(const landmarks& known, const std::string& online_folder) {
    std::vector<int> ids;
    for (std::size_t n = 0; n < known.media.size() / 100; ++n) {
        const int id = ids.emplace_back(static_cast<int>(known.media[n * 100 + n % 25]));
        std::filesystem::create_directories(online_folder + to_string(id));
        std::ofstream(online_folder + to_string(id) + "/online.xml")
            << "<onlinedata number=\"" << n << "\"/>";
    }
    const auto library = [=](const std::string& folder) {
        sync_on(folder);
        std::string xml;
        require_success(KOVA::GetManualConflictResolutionXML(ids, {}, xml, online_folder, ""));
        return xml;
    };
    return {"conflict_xml", library,
            [=](const std::string& folder) { return floor_conflict_xml(folder, ids, online_folder); }};
}

workload photo_import(const landmarks& known, int media_count) {
    const auto photos = std::make_shared<std::vector<photo>>(make_photos(media_count, media_count / 10));
    const auto library = [&known, photos](const std::string& folder) {
        const kest::connection catalog(kest::open_mode::must_exist, folder + catalog_file);
        kest::transaction importing(catalog.handle());
        importing.begin();
        import_photos(catalog.handle(), known, *photos);
        importing.end();
        return std::string();
    };
    const auto floor = [&known, photos](const std::string& folder) {
        floor_import(folder, known, *photos);
        return std::string();
    };
    return {"import", library, floor};
}

}  // namespace bench
