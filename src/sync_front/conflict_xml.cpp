#include "sync_front/conflict_xml.h"

#include <boost/algorithm/string/replace.hpp>

#include "catalog/model/stacks.h"
#include "support/platform/files.h"
#include "support/text/concat.h"
#include "sync_front/guarded.h"
#include "sync_front/local_data_xml.h"
#include "sync_front/number_text.h"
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

/// Appends the reference element and the local data. False when there is only the former.
bool append_local_side(const connection_handle& catalog, long media_id, std::string& xml) {
    const long mapped_id = guarded([&] { return top_of_version_stack(catalog, media_id); }, media_id);
    append_attribute("<kestid value = ", media_id, xml);
    append_attribute(" tosvalue = ", mapped_id, xml);
    xml += "/>";
    return append_local_data_xml(catalog, mapped_id, xml);
}

void append_conflict(const connection_handle& catalog, long media_id, std::string_view online_folder,
                     std::string& xml) {
    const std::string id = int_to_string(media_id);
    append(xml, "<Conflict", id, ">");
    append_local_side(catalog, media_id, xml);
    append(xml, read_whole_file(concat(online_folder, id, "\\"), "online.xml"), "</Conflict", id, ">");
}

void append_deletion(const connection_handle& catalog, long media_id, std::string& xml) {
    if (std::string local_side; append_local_side(catalog, media_id, local_side)) {
        const std::string id = int_to_string(media_id);
        append(xml, "<Delete", id, ">", local_side, "</Delete", id, ">");
    }
}

}  // namespace

error_code write_conflict_xml(const std::vector<int>& conflict_ids, const std::vector<int>& deleted_ids,
                              std::string_view online_folder, std::string& xml) {
    xml = "<ManualConflictResolution><Conflicts>";
    const auto catalog = try_open_sync_catalog();
    if (!catalog) {
        return connection_not_valid;
    }
    for (const int id : conflict_ids) {
        append_conflict(catalog->handle(), id, online_folder, xml);
    }
    xml += "</Conflicts><Deletions>";
    for (const int id : deleted_ids) {
        append_deletion(catalog->handle(), id, xml);
    }
    xml += "</Deletions></ManualConflictResolution>";
    return no_error;
}

}  // namespace KOVA
