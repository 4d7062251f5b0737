// The input is the album selection.

#include <kova/kova.h>

#include "fixtures/sql.h"
#include "fuzzing.h"

std::vector<std::string> fuzz::start() {
    // Leaves the element open, so that callers can nest others in it before they close it.
    const auto start_tag = [](const std::string& id, const char* status, const char* type) {
        return "<t localid='" + id + "' o='o1' a='' n='Alps' s='" + status + "' b='' t='" + type + "'>";
    };
    const long album = ground().known.albums[0];
    // In turn: unmarks an existing album, creates an album inside an existing group, and creates
    // one inside a group that has no local id either, below an element that is no album.
    return {
        start_tag(std::to_string(album), "0", "collection") + "</t>",
        start_tag(std::to_string(album - 1), "3", "group") + start_tag("", "1", "collection") + "</t></t>",
        "<s>" + start_tag("", "0", "group") + start_tag("", "1", "collection") + "</t></t></s>"};
}

void fuzz::try_input(std::string_view input) {
    // Saving edits the catalog, so each input gets the intact file back and doesn't depend on the
    // ones before.
    fixtures::write_file(ground().file, ground().bytes);
    const KOVA::error_code result = KOVA::SaveSyncPrefs(std::string(input), "<syncon/>", "guest");
    require(result == KOVA::no_error || result == KOVA::unknown_error, "the catalog opens");
    // Both statements return only offending rows, so an empty result is the pass. The 0 stands in
    // the list of parents for tags at the top of the tree.
    require(
        fixtures::run_sql(ground().file,
                          "PRAGMA foreign_key_check;"
                          "SELECT id FROM tag_table WHERE name IS NULL OR change_id = 0 OR parent_id NOT IN "
                          "(SELECT 0 UNION SELECT id FROM tag_table WHERE can_have_children)")
            .empty(),
        "every tag is whole and has its place in the tree");
}
