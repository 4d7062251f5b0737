/*
 * Runs date searches twelve hours east of UTC to check that a day means a local day, although the
 * catalog stores UTC.
 */
#include "../small_library.h"
#include "fixtures/posix/environment.h"
#include "search/advanced/advanced_metadata_search.h"
#include "search/smart_text/smart_text_search.h"

namespace {

using namespace kest_util;
using fixtures::at;

struct far_east {
    fixtures::scoped_variable zone{"TZ", "XYZ-12"};
};

// Bases are built in order, so TZ is set before small_library's constructor converts its local
// dates to UTC. Swapped, the media would be dated in the host's zone.
class SearchInAnotherZone : far_east, public fixtures::small_library {};

TEST_F(SearchInAnotherZone, DaysAreLocalDays) {
    const auto on_christmas = [](condition_kind kind) {
        return advanced_metadata_search({{{.term = {.kind = kind, .date = at("20071225T000000")}}}});
    };
    // Medium g is dated 23:59:59 local time on 24 December; minus twelve hours that is 11:59:59.
    ASSERT_EQ(sql("SELECT min(search_date_end) FROM media_table"), fixtures::rows{"20071224T115959"});
    expect_each({
        {calendar_day_search{{2007, 12, 25}}, "ah"},
        {smart_text_search{{make_token(date_criteria{at("20071225T000000"), at("20071226T000000")})}}, "ah"},
        {on_christmas(condition_kind::media_date), "ah"},
        {on_christmas(condition_kind::tag_date), "bd"},
        {unknown_date_search{}, "cij"},
    });
}

}  // namespace
