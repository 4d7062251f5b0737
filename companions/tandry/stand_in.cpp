#include "tandry/stand_in.h"

namespace tandry {
namespace {

constexpr auto failure = static_cast<error_code>(1);

stand_in::state& enter(std::string_view operation) {
    stand_in::state& state = stand_in::current();
    if (state.on_call) {
        state.on_call(operation);
    }
    return state;
}

}  // namespace

stand_in::state& stand_in::current() {
    static state instance;
    return instance;
}

std::string management::get_sync_catalog() {
    return enter(__func__).sync_catalog;
}

error_code management::set_sync_catalog(const std::string& folder) {
    stand_in::state& state = enter(__func__);
    if (!state.accepts_sync_catalog) {
        return failure;
    }
    state.sync_catalog = folder;
    return no_error;
}

std::string management::get_sync_data_folder_path(const std::string& name) {
    return enter(__func__).sync_data_folder + name;
}

bool management::get_is_user_signed_in() {
    return enter(__func__).signed_in;
}

std::string management::get_ticket_vector() {
    return enter(__func__).ticket;
}

std::string management::get_vrtuser_id() {
    return enter(__func__).user_id;
}

error_code database::get_sync_tag_zuvo_id(std::uint32_t tag_id, std::string& online_id) {
    const auto& tags = enter(__func__).tags;
    const auto found = tags.find(tag_id);
    if (found == tags.end()) {
        return failure;
    }
    online_id = found->second.online_id;
    return no_error;
}

error_code database::create_or_replace_sync_tag_info(std::uint32_t tag_id, const std::string& online_id,
                                                     std::uint32_t change_id, const std::string& sync_info1,
                                                     const std::string& sync_info2) {
    stand_in::state& state = enter(__func__);
    if (!state.accepts_tags) {
        return failure;
    }
    state.tags[tag_id] = {online_id, change_id, sync_info1, sync_info2};
    return no_error;
}

}  // namespace tandry
