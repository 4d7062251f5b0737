#include <charconv>
#include <tuple>
#include <utility>

#include "bare_sqlite.h"
#include "floors.h"
#include "support/platform/files.h"
#include "support/text/concat.h"
#include "tandry/tandry.h"

namespace bench {
namespace {

using lmg_util::append;
using std::to_string;

/// The sample's names hold no other special character.
void append_escaped(std::string& xml, std::string_view text) {
    for (const char each : text) {
        each == '&' ? xml += "&amp;" : xml += each;
    }
}

long long find_description(const bare_catalog& catalog, std::string_view identifier) {
    return catalog.prepare("SELECT id FROM metadata_description_table WHERE identifier = ?")(identifier);
}

long long find_albums(const bare_catalog& catalog) {
    return catalog.prepare("SELECT id FROM tag_table WHERE parent_id = 0 AND name = 'collection_ns'")();
}

/// One column of the values that an owner has of a description.
statement prepare_values(const bare_catalog& catalog, const std::string& column, const std::string& type,
                         const std::string& owner) {
    return catalog.prepare("SELECT " + column + " FROM metadata_" + type + "_table JOIN " + owner +
                           "_to_metadata_table ON id = metadata_id AND " + owner +
                           "_id = ? WHERE +description_id = ?");
}

struct album_lister {
    const bare_catalog& catalog;
    long long sync_status;
    std::string& xml;
    statement children = catalog.prepare(
        "SELECT id, name, type_name, can_have_children FROM tag_table WHERE parent_id = ? ORDER BY "
        "sibling_index");
    statement mark = prepare_values(catalog, "value", "integer", "tag");

    void list(long long parent_id, int height) {
        std::vector<std::tuple<long long, std::string, std::string, bool>> tags;
        children.each(
            [&](const statement& row) {
                tags.emplace_back(row.number(0), row.text(1), row.text(2), row.number(3) != 0);
            },
            parent_id);
        for (const auto& [id, name, type, is_group] : tags) {
            std::string online_id;
            tandry::database::get_sync_tag_zuvo_id(static_cast<std::uint32_t>(id), online_id);
            xml += "\n<tag label =\"";
            append_escaped(xml, name);
            append(xml, "\"\n type =\"", type, "\"\n localid =\"", to_string(id), "\"\n onlineid =\"",
                   online_id, "\"\n height =\"", to_string(height), "\"\n ismarkedforsync =\"",
                   to_string(mark(id, sync_status)), "\">");
            if (is_group) {
                list(id, height + 1);
            }
            xml += "\n</tag>";
        }
    }
};

/// The digits at that place of a stored time, without leading zeros.
std::string field(std::string_view time, std::size_t position, std::size_t length = 2) {
    int number = 0;
    std::from_chars(time.data() + position, time.data() + position + length, number);
    return to_string(number);
}

}  // namespace

std::string floor_settings_xml(const std::string& folder) {
    if (!tandry::management::get_is_user_signed_in()) {
        throw std::runtime_error("nobody is signed in");
    }
    const std::string online = floor_online_xml(tandry::management::get_ticket_vector());

    bare_catalog catalog(folder);
    catalog.begin();
    const long long sync_status = find_description(catalog, "sync:TagSyncStatus");
    catalog.commit();

    std::string xml = "\n<syncsettings>\n<tagsdata>\n<tagnamespace type=\"collection_tag\">";
    catalog.prepare("BEGIN")();
    album_lister{catalog, sync_status, xml}.list(find_albums(catalog), 1);
    catalog.prepare("END")();
    append(xml, "\n</tagnamespace>\n</tagsdata>\n<syncoptions>",
           platform::read_file(folder + "syncdb/guest.pref").bytes, "\n</syncoptions>\n</syncsettings>",
           online);
    return xml;
}

void floor_save_selection(const std::string& folder, const std::vector<selected_album>& selection) {
    bare_catalog catalog(folder);
    if (!platform::replace_file(folder + "syncdb/guest.pref", options_xml)) {
        throw std::runtime_error("cannot write the preferences");
    }
    const long long albums = find_albums(catalog);
    const long long sync_status = find_description(catalog, "sync:TagSyncStatus");
    statement last_index = catalog.prepare("SELECT max(sibling_index) FROM tag_table WHERE parent_id = ?");
    statement add_album =
        catalog.prepare("INSERT INTO tag_table VALUES (?, ?, ?, ?, ?, 'collection', 1, 1, 0, 0, 0)");
    statement read_stamp = catalog.prepare("SELECT change_id FROM tag_table WHERE id = ?");
    statement find_mark = prepare_values(catalog, "id", "integer", "tag");
    statement set_mark =
        catalog.prepare("UPDATE metadata_integer_table SET value = ?1 WHERE id = ?2 AND value != ?1");
    statement add_mark = catalog.prepare("INSERT INTO metadata_integer_table VALUES (?, ?, ?)");
    statement link_mark = catalog.prepare("INSERT INTO tag_to_metadata_table VALUES (?, ?)");
    statement stamp = catalog.prepare("UPDATE tag_table SET change_id = ? WHERE id = ?");

    for (const selected_album& album : selection) {
        long long id = album.local_id;
        if (id == 0) {
            catalog.begin();
            id = catalog.next_id();
            add_album(id, catalog.change_id(), album.name, albums, last_index(albums) + 1);
            catalog.commit();
        }
        const long long change_id = read_stamp(id);
        catalog.begin();
        if (const long long mark = find_mark(id, sync_status); mark != 0) {
            set_mark(album.status, mark);
        } else {
            const long long added = catalog.next_id();
            add_mark(added, sync_status, album.status);
            link_mark(id, added);
        }
        stamp(catalog.change_id(), id);
        catalog.commit();
        if (!album.online_id.empty()) {
            tandry::database::create_or_replace_sync_tag_info(static_cast<std::uint32_t>(id), album.online_id,
                                                              static_cast<std::uint32_t>(change_id), "", "");
        }
    }
}

std::string floor_conflict_xml(const std::string& folder, const std::vector<int>& conflict_ids,
                               const std::string& online_folder) {
    const bare_catalog catalog(folder);
    catalog.prepare("BEGIN")();
    statement stack_of =
        catalog.prepare("SELECT stack_tag_id FROM version_stack_to_media_table WHERE media_id = ?");
    statement top_of = catalog.prepare(
        "SELECT media_id FROM version_stack_to_media_table WHERE stack_tag_id = ? ORDER BY media_index LIMIT "
        "1");
    statement path = catalog.prepare("SELECT full_filepath FROM media_table WHERE id = ?");
    statement date = prepare_values(catalog, "value", "date_time", "media");
    statement integer = prepare_values(catalog, "value", "integer", "media");
    const long long file_date = find_description(catalog, "lmg:FileDate");
    const long long file_size = find_description(catalog, "lmg:FileSize");
    const long long width = find_description(catalog, "tiff:ImageWidth");
    const long long height = find_description(catalog, "tiff:ImageHeight");

    std::string xml;
    const auto append_name = [&](const statement& row) {
        append_escaped(xml, row.text(0).substr(row.text(0).rfind('/') + 1));
    };
    const auto append_time = [&](const statement& row) {
        const std::string_view time = row.text(0);
        append(xml, "\"/><localdate value = \"", field(time, 6), "/", field(time, 4), "/", field(time, 0, 4),
               "\"/><localtime value = \"", field(time, 9), ":", field(time, 11), ":", field(time, 13));
    };
    std::vector<std::pair<std::string, std::string>> local_sides;
    for (const int id : conflict_ids) {
        const std::string name = to_string(id);
        const long long stack = stack_of(id);
        const long long top = stack != 0 ? top_of(stack) : id;
        append(xml, "<kestid value = \"", name, "\" tosvalue = \"", to_string(top),
               "\"/><localdata><locallabel value = \"");
        path.each(append_name, top);
        date.each(append_time, top, file_date);
        append(xml, "\"/><localfilesize value = \"", to_string(integer(top, file_size)),
               "\"/><localpixel value = \"", to_string(integer(top, width)), "x",
               to_string(integer(top, height)), "\"/></localdata>");
        local_sides.emplace_back(name, std::exchange(xml, {}));
    }
    catalog.prepare("END")();

    xml = "<ManualConflictResolution><Conflicts>";
    for (const auto& [name, local_side] : local_sides) {
        append(xml, "<Conflict", name, ">", local_side,
               platform::read_file(online_folder + name + "/online.xml").bytes, "</Conflict", name, ">");
    }
    return xml + "</Conflicts><Deletions></Deletions></ManualConflictResolution>";
}

}  // namespace bench
