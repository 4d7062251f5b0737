#include "sync_front/front_test.h"

#include "catalog/util/builtin_tags.h"
#include "fixtures/debugger_capture.h"

namespace fixtures {

front_test::front_test() {
    tandry_ = {.sync_catalog = sandbox_.folder(), .user_id = "ann"};
    vrt_ = {};
    KOVA::SaveSyncPrefs("", "", "");  // forgets the online albums of an earlier test
    commit([&] { kest_util::create_or_load_ns(handle(), kest_util::collection_ns); });
}

front_test::~front_test() {
    EXPECT_EQ(vrt_.live_objects, 0) << "objects of the membership library were not released";
    tandry_ = {};
}

front_test::listing front_test::list(const std::string& folder) const {
    const debugger_capture debugger;
    listing listed;
    listed.result = KOVA::GetXMLForSyncPrefs(folder, listed.settings, listed.online, "not used");
    listed.debugger_lines = debugger.lines();
    return listed;
}

long front_test::add_album(std::string_view name, const kest_util::tag_kind& kind, long parent_id) {
    return commit([&] {
        const auto albums = kest_util::create_or_load_ns(handle(), kest_util::collection_ns);
        // A parent id of 0 stands for the top of the albums.
        return parent_id == 0
                   ? kest::create_tag_in_namespace(albums, name, kind()).get_id()
                   : kest::create_tag_under_tag(kest::get_tag(handle(), parent_id), name, kind()).get_id();
    });
}

}  // namespace fixtures
