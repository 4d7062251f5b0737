#include "sync_front/membership/client.h"

#include "support/platform/library.h"
#include "sync_front/diagnostics.h"
#include "sync_front/membership/values.h"

namespace KOVA {
namespace {

using VRT::CRefPtr;

VRT::EntryPoint* find_entry_point() {
    return platform::load_function<VRT::EntryPoint>("vrt", VRT::entry_point_name);
}

/// Empty when the library refuses.
CRefPtr<VRT::Library> get_interface(VRT::EntryPoint& entry_point) {
    CRefPtr<VRT::Library> library;
    if (entry_point(library.slot(), VRT::interface_version) != VRT::success) {
        library.reset();
    }
    return library;
}

}  // namespace

error_code fetch_online_account(const std::string& ticket, online_account& account) {
    VRT::EntryPoint* const entry_point = find_entry_point();
    if (entry_point == nullptr) {
        return unknown_error;
    }
    const CRefPtr<VRT::Library> library = get_interface(*entry_point);
    if (!library) {
        return report(failures::interface_refused);
    }

    const CRefPtr<VRT::StringValue> credentials = VRT::make_string_value(ticket);
    if (library->SetAuthInfo(credentials.get()) != VRT::success) {
        return report(failures::ticket_refused);
    }
    report_membership_result(VRT::success);

    CRefPtr<VRT::ArrayValue> albums;
    if (const VRT::Result listed = library->ListTags(albums.slot()); listed != VRT::success) {
        const error_code result = report(failures::album_list_refused);
        report_membership_result(listed);
        return result;
    }
    for (const CRefPtr<>& album : VRT::array_to_vector(albums)) {
        account.albums.push_back(VRT::map_to_std_map(VRT::query_map(album)));
    }

    CRefPtr<VRT::MapValue> storage;
    library->GetStorageInfo(storage.slot());
    account.storage = VRT::map_to_std_map(storage);
    return no_error;
}

std::optional<std::string> fetch_server_time() {
    VRT::EntryPoint* const entry_point = find_entry_point();
    if (entry_point == nullptr) {
        return std::nullopt;
    }
    const CRefPtr<VRT::Library> library = get_interface(*entry_point);
    CRefPtr<VRT::StringValue> time;
    if (!library || library->GetServerTime(time.slot()) != VRT::success || !time) {
        return std::nullopt;
    }
    return VRT::string_value_to_string(time);
}

}  // namespace KOVA
