#pragma once

#include <string_view>

#include "kova/kova.h"
#include "support/platform/debugger.h"
#include "sync_front/number_text.h"
#include "vrt/vrt.h"

// What GetXMLForSyncPrefs, alone among the exports, tells the debugger.

namespace KOVA {

struct failure {
    error_code result;
    std::wstring_view line;
};

namespace failures {
// clang-format off
inline constexpr failure
    catalog_refused{unknown_error, L"Quorvant : Unknown Error .Failed in Change Catalog Call"},
    other_catalog{change_sync_catalog_required, L"Quorvant : Change Sync Catalog required"},
    signed_out{not_logged_in, L"Quorvant : Not Logged In Error"},
    no_ticket{no_valid_user, L"Quorvant : No Valid User"},
    interface_refused{unknown_error, L"Quorvant : VRT Library Pointer not valid"},
    ticket_refused{invalid_credentials, L"Quorvant : Invalid Credentials.Failed in SetAuthInfo Call:"},
    album_list_refused{invalid_credentials, L"Quorvant : Invalid Credentials.Failed in ListTags Call"},
    no_connection{connection_not_valid, L"Quorvant : Unable to retrive from Kest.Connection not valid."},
    exception{unknown_error, L"Quorvant : Unhandled Exception."};
// clang-format on
}  // namespace failures

/// Writes the failure's line and returns its result.
inline error_code report(const failure& what) {
    platform::write_debugger_line(what.line);
    return what.result;
}

inline void report_membership_result(VRT::Result result) {
    platform::write_debugger_line(int_to_string(result));
}

}  // namespace KOVA
