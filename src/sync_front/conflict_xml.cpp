#include "sync_front/conflict_xml.h"

#include <boost/algorithm/string/replace.hpp>

#include "catalog/model/stacks.h"
#include "catalog/store/read_transaction.h"
#include "support/platform/files.h"
#include "support/text/concat.h"
#include "sync_front/local_data_xml.h"
#include "sync_front/number_text.h"
#include "sync_front/stored_or.h"
#include "sync_front/sync_catalog.h"
#include "sync_front/xml_writer.h"

namespace KOVA {
namespace {

using kest::connection_handle;
using lmg_util::append;
using lmg_util::concat;

/// The file's text with CR LF read as LF; empty when it cannot be read.
std::string read_whole_file(std::string_view folder, std::string_view file_name) {
    std::string text = platform::read_file(concat(folder, file_name)).bytes;
    boost::replace_all(text, "\r\n", "\n");
    return text;
}

long top_of_version_stack(const connection_handle& catalog, long media_id) {
    const auto stack = kest::version_stack::find(catalog, media_id);
    return stack ? stack->get_top() : media_id;
}

/// What the catalog has to say about an item.
struct local_side {
    std::string id;
    std::string xml{};  ///< the reference element and the local data
    bool has_data = false;
};

std::vector<local_side> read_local_sides(const connection_handle& catalog,
                                         const std::vector<int>& media_ids) {
    std::vector<local_side> sides;
    for (const long media_id : media_ids) {
        const long mapped_id = stored_or([&] { return top_of_version_stack(catalog, media_id); }, media_id);
        local_side& side = sides.emplace_back(local_side{int_to_string(media_id)});
        append_attribute("<kestid value = ", media_id, side.xml);
        append_attribute(" tosvalue = ", mapped_id, side.xml);
        side.xml += "/>";
        side.has_data = append_local_data_xml(catalog, mapped_id, side.xml);
    }
    return sides;
}

/// The document behind its opening text.
std::string describe(const connection_handle& catalog, const std::vector<int>& conflict_ids,
                     const std::vector<int>& deleted_ids, std::string_view online_folder) {
    std::vector<local_side> conflicts;
    std::vector<local_side> deletions;
    {
        const kest::read_transaction one_look(catalog);
        conflicts = read_local_sides(catalog, conflict_ids);
        deletions = read_local_sides(catalog, deleted_ids);
    }
    std::string xml;
    for (const local_side& side : conflicts) {
        const std::string online_side = read_whole_file(concat(online_folder, side.id, "\\"), "online.xml");
        append(xml, "<Conflict", side.id, ">", side.xml, online_side, "</Conflict", side.id, ">");
    }
    xml += "</Conflicts><Deletions>";
    for (const local_side& side : deletions) {
        if (side.has_data) {
            append(xml, "<Delete", side.id, ">", side.xml, "</Delete", side.id, ">");
        }
    }
    xml += "</Deletions></ManualConflictResolution>";
    return xml;
}

}  // namespace

error_code write_conflict_xml(const std::vector<int>& conflict_ids, const std::vector<int>& deleted_ids,
                              std::string_view online_folder, std::string& xml) {
    xml = "<ManualConflictResolution><Conflicts>";
    const auto catalog = try_open_sync_catalog();
    if (!catalog) {
        return connection_not_valid;
    }
    xml += describe(catalog->handle(), conflict_ids, deleted_ids, online_folder);
    return no_error;
}

}  // namespace KOVA
