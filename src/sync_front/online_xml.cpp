#include "sync_front/online_xml.h"

#include "catalog/util/tag_names.h"
#include "sync_front/xml_writer.h"

namespace KOVA {
namespace {

namespace keys = VRT::keys;
namespace type_names = kest_util::type_names;

std::string_view text_of(const VRT::dictionary& entries, VRT::Code key) {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : std::string_view();
}

void append_user_tags_xml(const std::vector<VRT::dictionary>& albums, std::string& xml, long height,
                          online_album_map& remembered) {
    for (const VRT::dictionary& album : albums) {
        const std::string_view title = text_of(album, keys::title);
        if (title.empty()) {
            continue;
        }
        const std::string online_id(text_of(album, keys::online_id));
        const bool is_group = text_of(album, keys::kind) == "album group";
        append_attribute("\n<tag label =", title, xml);
        append_attribute("\n parents =", text_of(album, keys::parents), xml);
        append_attribute("\n localid =", "", xml);
        append_attribute("\n onlineid =", online_id, xml);
        append_attribute("\n type =", is_group ? type_names::collection_group : type_names::collection, xml);
        append_attribute("\n height =", height, xml);
        append_attribute("\n isLiveAlbum =", "false", xml);
        xml += ">\n</tag>";
        remembered[online_id] = {.onlineId = online_id,
                                 .readOnly = text_of(album, keys::rights) == "r",
                                 .isPublic = text_of(album, keys::privacy) == "public" ? 1 : 0};
    }
}

}  // namespace

void append_online_xml(const online_account& account, std::string& xml, online_album_map& remembered) {
    xml += "<syncsettings><tagsdata><tagnamespace type = \"user_tag\">";
    append_user_tags_xml(account.albums, xml, /*height=*/1, remembered);
    xml += "</tagnamespace></tagsdata>";
    append_attribute("<VRTStorage quota = ", text_of(account.storage, keys::storage_quota), xml);
    append_attribute(" storageused = ", text_of(account.storage, keys::storage_used), xml);
    xml += "/></syncsettings>";
}

}  // namespace KOVA
