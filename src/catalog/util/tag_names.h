#pragma once

#include <string_view>

// The names of the built-in namespaces and tag types, as catalogs store them.

namespace kest_util {

inline constexpr std::string_view user_ns = "user_ns";
inline constexpr std::string_view collection_ns = "collection_ns";
inline constexpr std::string_view smartcollect_ns = "smartcollect_ns";
inline constexpr std::string_view import_ns = "import_ns";
inline constexpr std::string_view history_ns = "history_ns";
inline constexpr std::string_view hidden_ns = "hidden_ns";
inline constexpr std::string_view rejected_face_ns = "rejected_face_ns";

namespace type_names {
inline constexpr std::string_view user_person = "user_person";
inline constexpr std::string_view user_place = "user_place";
inline constexpr std::string_view user_event = "user_event";
inline constexpr std::string_view user_misc = "user_misc";
inline constexpr std::string_view user_custom = "user_custom";
inline constexpr std::string_view user_qr_code = "user_qr_code";
inline constexpr std::string_view collection = "collection";
inline constexpr std::string_view collection_group = "collection_group";
inline constexpr std::string_view smartcollect = "smartcollect";
inline constexpr std::string_view smartcollect_group = "smartcollect_group";
inline constexpr std::string_view collection_intel_viiv = "collection_intel_viiv";
inline constexpr std::string_view import_tag = "import";
inline constexpr std::string_view hidden = "hidden";
inline constexpr std::string_view rejected_face = "rejected_face";
inline constexpr std::string_view history_export = "history_export";
inline constexpr std::string_view history_print = "history_print";
inline constexpr std::string_view history_email = "history_email";
inline constexpr std::string_view history_share = "history_share";
inline constexpr std::string_view history_order = "history_order";
inline constexpr std::string_view history_project = "history_project";
inline constexpr std::string_view history_export_category = "history_export_category";
inline constexpr std::string_view history_print_category = "history_print_category";
inline constexpr std::string_view history_email_category = "history_email_category";
inline constexpr std::string_view history_share_category = "history_share_category";
inline constexpr std::string_view history_order_category = "history_order_category";
inline constexpr std::string_view history_project_category = "history_project_category";
}  // namespace type_names

}  // namespace kest_util
