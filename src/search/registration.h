#pragma once

namespace kest_util {

/// Fills the registry with all fourteen types. Only the first call counts, also for the setting: 0 has the
/// advanced search count web-player files among the videos.
void register_search_types(int setting);

}  // namespace kest_util
