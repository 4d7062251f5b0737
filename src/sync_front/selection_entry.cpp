#include "sync_front/selection_entry.h"

#include <algorithm>

#include "sync_front/number_text.h"

namespace KOVA {

xml_attributes find_entry_attributes(xml_attributes attributes) {
    const auto is_local_id = [](const xml_attribute& attribute) { return attribute.name == "localid"; };
    return {std::find_if(attributes.begin(), attributes.end(), is_local_id), attributes.end()};
}

std::optional<selection_entry> read_selection_entry(xml_attributes attributes) {
    enum position : std::size_t { local_id = 0, online_id = 1, name = 3, status = 4, type_name = 6 };
    if (attributes.size() <= type_name) {
        return std::nullopt;
    }
    const char* const id = attributes[local_id].value;
    return selection_entry{
        .local_id = *id != '\0' ? std::optional(exact_int(id).value_or(0)) : std::nullopt,
        .online_id = attributes[online_id].value,
        .name = attributes[name].value,
        .status = leading_int(attributes[status].value),
        .type_name = attributes[type_name].value,
    };
}

}  // namespace KOVA
