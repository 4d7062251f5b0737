#pragma once

#include <string>
#include <string_view>

#include "kova/kova.h"
#include "sync_front/online_xml.h"

namespace KOVA {

/// The exports that build on an earlier call, with all that the library keeps between calls. See the public
/// header for what they do; unlike the exports, these may throw.
class session {
public:
    error_code list_albums(const std::string& catalog_folder, std::string& settings_xml,
                           std::string& online_xml);
    error_code save_selection(std::string_view selection_xml, std::string_view options_xml,
                              std::string_view user_id);
    bool change_catalog() const;

private:
    error_code write_listings(std::string& settings_xml, std::string& online_xml);

    std::string current_folder_;
    online_album_map online_albums_;
};

}  // namespace KOVA
