// The input is the preferences file.

#include <tuple>

#include <kova/kova.h>

#include "fuzzing.h"

namespace {

auto read_options() {
    KOVA::SyncPrefs prefs;
    // Also stores the defaults when there is no file yet, which `start` relies on.
    fuzz::require(KOVA::GetSyncPrefs(prefs, fuzz::ground().sandbox.folder()), "reading always succeeds");
    return prefs;
}

auto fields_of(const KOVA::SyncPrefs& prefs) {
    // The binding must name every field, so a new one in SyncPrefs stops this from compiling until
    // the comparison covers it.
    const auto& [a, b, c, d, e, f, g, h, i] = prefs;
    return std::tuple(a, b, c, d, e, f, g, h, i);
}

std::string file() {
    return fuzz::ground().sandbox.path("syncdb/guest.pref");
}

}  // namespace

std::vector<std::string> fuzz::start() {
    read_options();
    return {fixtures::read_file(file()),
            "<a value='true'><b value='' t='&#10;&amp;'/><c value='1'/></a>\n<d/>"};
}

void fuzz::try_input(std::string_view input) {
    fixtures::write_file(file(), input);
    const KOVA::SyncPrefs prefs = read_options();
    // An empty file is exempt, as it may be filled with the defaults.
    require(input.empty() || fixtures::read_file(file()) == input, "reading leaves the file alone");
    require(KOVA::SetSyncPrefs(prefs), "what was read can be written");
    // Compares the values and not the text, which may be laid out differently once written.
    require(fields_of(read_options()) == fields_of(prefs), "what was written is read back");
}
