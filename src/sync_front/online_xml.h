#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sync_front/membership/client.h"

namespace KOVA {

/// What a listing remembers of an online album for the selection that follows it.
struct TagInfo {
    std::string onlineId{};
    std::string syncInfo1{};
    std::string syncInfo2{};
    bool readOnly = false;
    std::int32_t isPublic = 0;
};

/// By online id.
using online_album_map = std::map<std::string, TagInfo>;

/// Appends the document that describes the account, and remembers each album in it. An album without a title
/// is left out of both.
void append_online_xml(const online_account& account, std::string& xml, online_album_map& remembered);

}  // namespace KOVA
