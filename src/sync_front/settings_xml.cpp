#include "sync_front/settings_xml.h"

#include <cstdint>
#include <vector>

#include "catalog/model/tag_namespaces.h"
#include "catalog/model/tree_walk.h"
#include "catalog/store/read_transaction.h"
#include "catalog/store/transaction.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_names.h"
#include "support/text/concat.h"
#include "sync_front/prefs_file.h"
#include "sync_front/xml_writer.h"
#include "tandry/tandry.h"

namespace KOVA {
namespace {

namespace type_names = kest_util::type_names;
using kest_util::identifiers::tag_sync_status;

void ensure_sync_status_description(const kest::connection_handle& catalog) {
    kest::transaction ensuring(catalog);
    ensuring.begin();
    kest_util::create_or_load_metadata_description(catalog, tag_sync_status,
                                                   kest::metadata_type::integer_type);
    ensuring.end();
}

std::int32_t sync_mark_of(const kest::connection_handle& catalog, long tag_id) {
    const auto items = kest_util::get_tag_metadata(catalog, tag_sync_status, tag_id);
    return items.empty() ? 0 : static_cast<std::int32_t>(items.front().get_value().get_longlong());
}

bool is_hidden_from_sync(std::string_view type_name) {
    return type_name == type_names::user_qr_code || type_name == type_names::collection_intel_viiv;
}

struct listed_album {
    long id;
    std::string name;
    std::string type_name;
    long height;
    std::int32_t mark;
};

/// Each group is followed by what it holds. Keeps its own stack, since the tree may be deeper than the
/// thread's.
std::vector<listed_album> read_albums(const kest::connection_handle& catalog) {
    const kest::read_transaction one_look(catalog);
    std::vector<std::pair<kest::tag, long>> pending;
    const auto put_next = [&](std::vector<kest::tag> siblings, long height) {
        for (auto tag = siblings.rbegin(); tag != siblings.rend(); ++tag) {
            pending.emplace_back(std::move(*tag), height);
        }
    };
    put_next(kest::get_custom_tag_namespace(catalog, kest_util::collection_ns).get_children(), 1);

    std::vector<listed_album> albums;
    kest::visited_ids walked;
    while (!pending.empty()) {
        const auto [tag, height] = std::move(pending.back());
        pending.pop_back();
        if (std::string type_name = tag.get_type_name(); !is_hidden_from_sync(type_name)) {
            const long id = tag.get_id();
            walked.visit(id);
            albums.push_back({id, tag.get_name(), std::move(type_name), height, sync_mark_of(catalog, id)});
            put_next(tag.get_children(), height + 1);
        }
    }
    return albums;
}

void append_start_tag(const listed_album& album, std::string& xml) {
    std::string online_id;
    tandry::database::get_sync_tag_zuvo_id(static_cast<std::uint32_t>(album.id), online_id);

    append_attribute("\n<tag label =", album.name, xml);
    append_attribute("\n type =", album.type_name, xml);
    append_attribute("\n localid =", album.id, xml);
    append_attribute("\n onlineid =", album.type_name == type_names::collection_group ? "" : online_id, xml);
    append_attribute("\n height =", album.height, xml);
    append_attribute("\n ismarkedforsync =", album.mark, xml);
    xml += '>';
}

void append_collection_tags_xml(const std::vector<listed_album>& albums, std::string& xml) {
    constexpr std::size_t ample_for_an_album = 200;
    xml.reserve(xml.size() + albums.size() * ample_for_an_album);
    for (std::size_t i = 0; i < albums.size(); ++i) {
        append_start_tag(albums[i], xml);
        const long next_height = i + 1 < albums.size() ? albums[i + 1].height : 1;
        for (long height = albums[i].height; height >= next_height; --height) {
            xml += "\n</tag>";
        }
    }
}

}  // namespace

void append_settings_xml(const kest::connection_handle& catalog, std::string_view catalog_folder,
                         std::string& xml) {
    ensure_sync_status_description(catalog);
    xml += "\n<syncsettings>\n<tagsdata>";
    const std::vector<listed_album> albums = read_albums(catalog);
    xml += "\n<tagnamespace type=\"collection_tag\">";
    append_collection_tags_xml(albums, xml);
    xml += "\n</tagnamespace>\n</tagsdata>\n<syncoptions>";
    lmg_util::append(xml, read_pref_file(catalog_folder), "\n</syncoptions>\n</syncsettings>");
}

}  // namespace KOVA
