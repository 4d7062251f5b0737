#pragma once

#include <cstdint>
#include <string>

#if !defined(_WIN32)
#define TANDRY_API __attribute__((visibility("default")))
#elif defined(tandry_EXPORTS)
#define TANDRY_API __declspec(dllexport)
#else
#define TANDRY_API __declspec(dllimport)
#endif

// What kova imports from the sync library. An empty text stands for "none".

namespace tandry {

/// Every other value is a failure.
enum error_code : int { no_error = 0 };

namespace management {

/// The folder of the catalog that sync works on, ending with a separator.
TANDRY_API std::string get_sync_catalog();
TANDRY_API error_code set_sync_catalog(const std::string& folder);
TANDRY_API std::string get_sync_data_folder_path(const std::string& name);

TANDRY_API bool get_is_user_signed_in();

/// What the membership library takes as the signed-in user's credentials.
TANDRY_API std::string get_ticket_vector();
TANDRY_API std::string get_vrtuser_id();

}  // namespace management

namespace database {

/// Leaves `online_id` as it is when the tag has none.
TANDRY_API error_code get_sync_tag_zuvo_id(std::uint32_t tag_id, std::string& online_id);

/// Records that the tag and the online album belong together, in place of an earlier record of the tag.
TANDRY_API error_code create_or_replace_sync_tag_info(std::uint32_t tag_id, const std::string& online_id,
                                                      std::uint32_t change_id, const std::string& sync_info1,
                                                      const std::string& sync_info2);

}  // namespace database
}  // namespace tandry
