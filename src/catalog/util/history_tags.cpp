/*
 * Makes tags that log an export, print, email, order, share or project. The public functions go
 * through create_history_tag, which finds or creates the history namespace and the category in it,
 * then adds a fresh dated tag. Except for exports, with_text then attaches one detail, such as the
 * printer's name. The tag must exist before its metadata is written, because the values are stored
 * under its id.
 */
#include "catalog/util/history_tags.h"

#include "catalog/util/builtin_tags.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "support/utc_now.h"

namespace kest_util {
namespace {

using namespace type_names;
using kest::connection_handle;

// Takes the tag by value and hands it back, so that a creating function can wrap its result in one
// expression.
kest::tag with_text(kest::tag tag, std::string_view identifier, std::string_view text) {
    set_tag_metadata(tag.get_connection(), identifier, kest::metadata_type::string_type, tag.get_id(), text);
    return tag;
}

}  // namespace

kest::tag create_history_tag(const connection_handle& handle, std::string_view category,
                             std::string_view type_name) {
    // The category is reused when it exists, so repeated actions gather under one parent.
    const kest::tag parent = create_or_load_child_tag(create_or_load_ns(handle, history_ns), category,
                                                      history_category_tag_type(category));
    // Created without a lookup, unlike the category: two prints give two tags of the same name,
    // told apart by id, date and text. The type name serves as the tag's name too.
    kest::tag created = kest::create_tag_under_tag(parent, type_name, history_tag_type(type_name));
    // The date is in UTC, so code that shows it has to convert it to local time.
    set_tag_metadata(handle, identifiers::tag_date, kest::metadata_type::date_time_type, created.get_id(),
                     lmg_util::utc_now());
    return created;
}

kest::tag create_export_history_tag(const connection_handle& handle) {
    return create_history_tag(handle, history_export_category, history_export);
}

kest::tag create_print_history_tag(const connection_handle& handle, std::string_view printer_name) {
    return with_text(create_history_tag(handle, history_print_category, history_print),
                     identifiers::printer_name, printer_name);
}

kest::tag create_email_history_tag(const connection_handle& handle, std::string_view recipients) {
    return with_text(create_history_tag(handle, history_email_category, history_email),
                     identifiers::email_recipients, recipients);
}

kest::tag create_order_history_tag(const connection_handle& handle, std::string_view service_name) {
    return with_text(create_history_tag(handle, history_order_category, history_order),
                     identifiers::service_name, service_name);
}

kest::tag create_share_history_tag(const connection_handle& handle, std::string_view service_name) {
    return with_text(create_history_tag(handle, history_share_category, history_share),
                     identifiers::service_name, service_name);
}

kest::tag create_project_history_tag(const connection_handle& handle, std::string_view project_name) {
    return with_text(create_history_tag(handle, history_project_category, history_project),
                     identifiers::project_name, project_name);
}

}  // namespace kest_util
