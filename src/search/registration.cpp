/*
 * Fills the search registry by running one registration step for each search type, then records
 * that this is done along with the caller's setting.
 */
#include "search/registration.h"

#include "search/search_types.h"

namespace kest_util {

void register_search_types(int setting) {
    if (search_types_registered()) {
        return;
    }
    for (const registration_step step :
         {register_all_photos_search, register_all_media_stacks_search, register_all_version_stacks_search,
          register_user_tag_search, register_filename_search, register_media_has_metadata_search,
          register_history_tag_search, register_creation_usage_search, register_simple_metadata_string_search,
          register_not_tagged_search, register_calendar_day_search, register_unknown_date_search,
          register_smart_text_search, register_advanced_metadata_search}) {
        step();
    }
    // Set last, so that if a step throws, the flag stays false and a later call runs the steps
    // again.
    search_registration() = {.registered = true, .setting = setting};
}

}  // namespace kest_util
