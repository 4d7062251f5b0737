#include "search/simple/simple_searches.h"

#include "search/saved_text/payload.h"

namespace kest_util {

std::string user_tag_search::to_string() const {
    return write_payload(required_tag_ids, excluded_tag_ids);
}

unsigned user_tag_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, required_tag_ids, excluded_tag_ids);
}

std::string simple_metadata_string_search::to_string() const {
    return write_payload(mode, text, description_ids);
}

unsigned simple_metadata_string_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, mode, text, description_ids);
}

std::string filename_search::to_string() const {
    return write_payload(text);
}

unsigned filename_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, text);
}

std::string not_tagged_search::to_string() const {
    return write_payload(namespace_name);
}

unsigned not_tagged_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, namespace_name);
}

std::string media_has_metadata_search::to_string() const {
    return write_payload(description_id);
}

unsigned media_has_metadata_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, description_id);
}

std::string history_tag_search::to_string() const {
    return write_payload(tag_ids, text);
}

unsigned history_tag_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, tag_ids, text);
}

std::string creation_usage_search::to_string() const {
    return write_payload(creation_ids);
}

unsigned creation_usage_search::from_string(std::string_view saved, unsigned position) {
    return read_payload(saved, position, creation_ids);
}

std::string calendar_day_search::to_string() const {
    return write_payload(boost::posix_time::ptime(day));
}

unsigned calendar_day_search::from_string(std::string_view saved, unsigned position) {
    boost::posix_time::ptime midnight;
    position = read_payload(saved, position, midnight);
    day = midnight.date();
    return position;
}

}  // namespace kest_util
