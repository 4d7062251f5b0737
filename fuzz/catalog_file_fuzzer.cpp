// The input says how a catalog file is damaged, in steps of six bytes: a byte of the file is overwritten, or
// a cell is given another value, which gets past SQLite's own checks. Then the catalog is read and edited.

#include <kova/kova.h>

#include "catalog/model/connection.h"
#include "catalog/model/media.h"
#include "catalog/model/metadata_view.h"
#include "catalog/model/stacks.h"
#include "catalog/model/tag_namespaces.h"
#include "catalog/store/transaction.h"
#include "catalog/util/album_order.h"
#include "fixtures/sql.h"
#include "fuzzing.h"

namespace {

using fuzz::ground;

// Byte 0 of a step picks its kind. An overwrite then takes bytes 1 to 3 as the offset and byte 4
// as the new value; an update takes byte 1 for the column, bytes 2 and 3 for the value, and bytes
// 4 and 5 for the rows.
constexpr std::size_t step_size = 6;
// These are pasted into the SQL as they stand, so texts and blobs carry their own quotes.
constexpr const char* odd_values[] = {"NULL",
                                      "0",
                                      "-1",
                                      "2147483647",
                                      "-2147483648",
                                      "1.5",
                                      "4294967296",
                                      "'+infinity'",
                                      "'x'",
                                      "x'00ff'",
                                      "'99991231T999999'",
                                      "''",
                                      "9223372036854775807"};

/// The start of an UPDATE for each column, which `damage` completes.
fixtures::rows column_updates;

// Starts from the intact bytes each time, so that a finding depends on one input alone. Overwrites
// are gathered in memory and written together; the updates run afterwards, on the file that is
// already damaged.
void damage(std::string_view steps) {
    std::string bytes = ground().bytes;
    std::vector<std::string> updates;
    for (; steps.size() >= step_size; steps.remove_prefix(step_size)) {
        // Without the cast, a char above 127 could be negative and turn into a huge offset or
        // index.
        const auto byte = [&](int at) -> std::size_t { return static_cast<unsigned char>(steps[at]); };
        if (byte(0) % 4 == 0) {
            // The three bytes form a big-endian offset that wraps at the end of the file: 0, 2, 1
            // gives 513.
            bytes[(byte(1) << 16 | byte(2) << 8 | byte(3)) % bytes.size()] = steps[4];
            continue;
        }
        // In every nth row: an odd value, or one that is likely some other row's id.
        const std::string value = byte(0) % 4 == 1 ? odd_values[byte(2) % std::size(odd_values)]
                                                   : std::to_string((byte(2) << 8 | byte(3)) % 1400);
        // Adding 1 keeps the divisor from being zero. Bytes 4 and 5 of 2 and 7 give "rowid % 3 =
        // 1", and a byte 4 of 0 gives "rowid % 1 = 0", which is every row.
        updates.push_back(column_updates[byte(1) % column_updates.size()] + value + " WHERE rowid % " +
                          std::to_string(byte(4) + 1) + " = " + std::to_string(byte(5) % (byte(4) + 1)));
    }
    fixtures::write_file(ground().file, bytes);
    // A journal left by the previous input could otherwise be rolled back into the new file;
    // SQLite ignores an empty one.
    fixtures::write_file(ground().file + "-journal", "");
    for (const std::string& update : updates) {
        fuzz::succeeds([&] { fixtures::run_sql(ground().file, update); });
    }
}

// Nothing is wrapped in `succeeds` here, because the library promises not to throw: an exception
// that gets out is a finding. The returned codes don't matter.
void use_the_exports(const bench::landmarks& known) {
    const std::string folder = ground().sandbox.folder();
    std::string xml;
    KOVA::GetXMLForSyncPrefs(folder, xml, xml, "guest");
    KOVA::GetManualConflictResolutionXML({known.media.begin(), known.media.begin() + 4}, {}, xml, folder, "");
    KOVA::SaveSyncPrefs("<t localid='" + std::to_string(known.albums[0] - 1) +
                            "' o='' a='' n='' s='1' b='' t=''>" +
                            "<t localid='' o='o1' a='' n='New' s='1' b='' t='collection'/></t>",
                        "<syncon/>", "guest");
}

void edit(const kest::connection_handle& catalog, const bench::landmarks& known) {
    // Each step has its own transaction and its own `succeeds`, so one that fails on damaged data
    // doesn't keep the later ones from running.
    const auto step = [&](const auto& work) {
        fuzz::succeeds([&] {
            kest::transaction editing(catalog);
            editing.begin();
            work();
            editing.end();
        });
    };
    const std::vector<long>& media = known.media;
    step([&] {
        kest::get_custom_tag_namespace(catalog, "user_ns").get_tags_on_media_list({media[0], media[1]});
    });
    step([&] { kest::get_tag(catalog, known.keywords[0]).get_namespace().get_descendant_ids(); });
    step([&] {
        kest::metadata_view_t(catalog).get_all_media_items(kest::get_version_root(catalog, media[2]));
    });
    step([&] {
        kest::load_media(catalog, media[3]).set_date(kest::load_media(catalog, media[4]).get_date());
    });
    step([&] { kest::create_version(catalog, media[6], media[4]); });
    step([&] {
        kest_util::insert_album_media_after(kest::get_tag(catalog, known.albums[0]), media[10], media[4]);
    });
    // Comes after the steps that use media[4] as a source or neighbour, since they would otherwise
    // meet a removed item.
    step([&] { kest::load_media(catalog, media[4]).remove(true); });
    step([&] { kest::get_tag_base(catalog, known.categories[0]).remove(false, true); });
}

}  // namespace

std::vector<std::string> fuzz::start() {
    // Read while the catalog is still intact; `damage` needs the list to be non-empty for its
    // modulo. OR IGNORE skips rows whose new value breaks a uniqueness or NOT NULL constraint, and
    // the others still change.
    column_updates =
        fixtures::run_sql(ground().file,
                          "SELECT 'UPDATE OR IGNORE ' || t.name || ' SET ' || c.name || ' = ' "
                          "FROM sqlite_master t, pragma_table_info(t.name) c WHERE t.type = 'table'");
    // One step of each kind. The step of 2s, for instance, writes 514 (2 * 256 + 2) where rowid %
    // 3 = 2.
    return {std::string(step_size, '\0'), std::string(step_size, '\1'), std::string(step_size, '\2')};
}

void fuzz::try_input(std::string_view input) {
    // At most 16 steps, or 96 bytes, are used, which bounds the time for one input. An incomplete
    // last step is dropped.
    damage(input.substr(0, 16 * step_size));
    use_the_exports(ground().known);
    succeeds(
        [] { edit(kest::connection(kest::open_mode::must_exist, ground().file).handle(), ground().known); });
}
