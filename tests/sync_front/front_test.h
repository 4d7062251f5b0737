#pragma once

#include <string>
#include <vector>

#include "catalog/util/tag_kinds.h"
#include "fixtures/catalog/catalog_test.h"
#include "kova/kova.h"
#include "tandry/stand_in.h"
#include "vrt/stand_in.h"

namespace fixtures {

inline const std::string default_prefs =
    R"(<syncon value = "false"><newalbumssyncauto value= "true" servertime =""/>)"
    R"(<askbeforedelete value ="true"/><resolveconflictsauto value = "false"/>)"
    R"(<restrictfilesize value="" selected = "false"/><syncallselection value = "true"/>)"
    R"(<downloadlocationpath value = ""/></syncon>)";

/// A test of the built library. The sandbox is the sync catalog, which has no albums yet, and the user "ann"
/// is signed in.
class front_test : public catalog_test {
protected:
    struct listing {
        KOVA::error_code result = KOVA::no_error;
        std::string settings{};
        std::string online{};
        std::vector<std::string> debugger_lines{};
    };

    front_test();
    ~front_test() override;

    listing list(const std::string& folder) const;
    listing list() const { return list(sandbox_.folder()); }

    /// Commits a tag at the top of the albums, or under the parent. Returns its id.
    long add_album(std::string_view name, const kest_util::tag_kind& kind = kest_util::collection_tag_type,
                   long parent_id = 0);

    std::string pref_path(const std::string& user_id = "ann") const {
        return sandbox_.path("syncdb/" + user_id + ".pref");
    }

    tandry::stand_in::state& tandry_ = tandry::stand_in::current();
    VRT::stand_in::state& vrt_ = VRT::stand_in::current();
};

}  // namespace fixtures
