#pragma once

#include <string>
#include <string_view>

namespace lmg_util {

/// Appends the pieces (strings, views or literals) to the text.
template <class... Pieces>
void append(std::string& text, const Pieces&... pieces) {
    (text.append(std::string_view(pieces)), ...);
}

/// The pieces as one text, made with one allocation.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text((std::string_view(pieces).size() + ...), '\0');
    char* next = text.data();
    ((next += std::string_view(pieces).copy(next, std::string_view::npos)), ...);
    return text;
}

}  // namespace lmg_util
