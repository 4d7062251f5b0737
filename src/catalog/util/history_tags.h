#pragma once

#include <string_view>

#include "catalog/model/tag.h"

// A history tag records that something was done with the media it is put on. Each call makes a new one, dated
// now, under its category in the history namespace, and needs an open catalog transaction.

namespace kest_util {

kest::tag create_history_tag(const kest::connection_handle& handle, std::string_view category,
                             std::string_view type_name);

kest::tag create_export_history_tag(const kest::connection_handle& handle);
kest::tag create_print_history_tag(const kest::connection_handle& handle, std::string_view printer_name);
kest::tag create_email_history_tag(const kest::connection_handle& handle, std::string_view recipients);
kest::tag create_order_history_tag(const kest::connection_handle& handle, std::string_view service_name);
kest::tag create_share_history_tag(const kest::connection_handle& handle, std::string_view service_name);
kest::tag create_project_history_tag(const kest::connection_handle& handle, std::string_view project_name);

}  // namespace kest_util
