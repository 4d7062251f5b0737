#include "sync_front/settings_xml.h"

#include <cstdint>
#include <vector>

#include "catalog/model/tag_namespaces.h"
#include "catalog/model/tree_walk.h"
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

std::int32_t sync_mark_of(const kest::tag& tag) {
    const auto items = kest_util::get_tag_metadata(tag.get_connection(), tag_sync_status, tag.get_id());
    return items.empty() ? 0 : static_cast<std::int32_t>(items.front().get_value().get_longlong());
}

bool is_hidden_from_sync(std::string_view type_name) {
    return type_name == type_names::user_qr_code || type_name == type_names::collection_intel_viiv;
}

void append_start_tag(const kest::tag& tag, std::string_view type_name, long height, std::string& xml) {
    const long id = tag.get_id();
    std::string online_id;
    tandry::database::get_sync_tag_zuvo_id(static_cast<std::uint32_t>(id), online_id);
    const std::int32_t mark = sync_mark_of(tag);

    append_attribute("\n<tag label =", tag.get_name(), xml);
    append_attribute("\n type =", type_name, xml);
    append_attribute("\n localid =", id, xml);
    append_attribute("\n onlineid =", type_name == type_names::collection_group ? "" : online_id, xml);
    append_attribute("\n height =", height, xml);
    append_attribute("\n ismarkedforsync =", mark, xml);
    xml += '>';
}

/// Keeps its own stack of levels, since the tree may be deeper than the thread's.
void append_collection_tags_xml(std::vector<kest::tag> top_tags, std::string& xml) {
    struct level {
        std::vector<kest::tag> tags;
        std::size_t next = 0;
    };
    std::vector<level> levels;
    levels.push_back({std::move(top_tags)});
    kest::visited_ids walked;

    while (!levels.empty()) {
        level& siblings = levels.back();
        if (siblings.next == siblings.tags.size()) {
            levels.pop_back();
            xml += levels.empty() ? "" : "\n</tag>";
            continue;
        }
        const kest::tag& tag = siblings.tags[siblings.next++];
        if (const std::string type_name = tag.get_type_name(); !is_hidden_from_sync(type_name)) {
            walked.visit(tag.get_id());
            append_start_tag(tag, type_name, static_cast<long>(levels.size()), xml);
            levels.push_back({tag.get_children()});
        }
    }
}

}  // namespace

void append_settings_xml(const kest::connection_handle& catalog, std::string_view catalog_folder,
                         std::string& xml) {
    ensure_sync_status_description(catalog);
    xml += "\n<syncsettings>\n<tagsdata>";
    auto albums = kest::get_custom_tag_namespace(catalog, kest_util::collection_ns).get_children();
    xml += "\n<tagnamespace type=\"collection_tag\">";
    append_collection_tags_xml(std::move(albums), xml);
    xml += "\n</tagnamespace>\n</tagsdata>\n<syncoptions>";
    lmg_util::append(xml, read_pref_file(catalog_folder), "\n</syncoptions>\n</syncsettings>");
}

}  // namespace KOVA
