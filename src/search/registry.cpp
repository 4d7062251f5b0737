/*
 * Keeps the one table from type code to operations and routes saving and loading through it. Saved
 * text begins with the code, which tells the reader whose from_string must take the rest.
 */
#include "search/registry.h"

#include <stdexcept>

#include "search/saved_text/forms.h"

namespace kest_util {

// A local static is built on first use, so it exists however early a caller comes.
std::map<int, search_implementer>& search_implementers() {
    static std::map<int, search_implementer> implementers;
    return implementers;
}

search_implementer find_search_implementer(int code) {
    const auto found = search_implementers().find(code);
    if (found == search_implementers().end()) {
        throw std::runtime_error("No search_criteria implementer is defined for the search type passed in.");
    }
    return found->second;
}

std::string serialize_search_criteria(const search_criteria& criteria) {
    // A filename search, code 4, is saved as "(4)" and then its own text.
    return write_serialized_number(criteria.type()) +
           find_search_implementer(criteria.type()).to_string(criteria);
}

unsigned deserialize_search_criteria(search_criteria& target, const std::string& text, unsigned position) {
    int code = 0;
    position = read_serialized_number(text, position, code);
    search_criteria read;
    position = find_search_implementer(code).from_string(text, position, read);
    // Reached only when both reads have succeeded.
    target = std::move(read);
    return position;
}

registration_state& search_registration() {
    static registration_state state;
    return state;
}

}  // namespace kest_util
