#pragma once

#include <string>
#include <string_view>
#include <vector>

// The albums as a dialog holds them: read from a listing, shown, and written back as a selection.

namespace demo {

struct album {
    std::string label{};
    std::string type{};
    std::string local_id{};
    std::string online_id{};
    long height = 1;
    long mark = 0;
};

/// From the settings XML or the online XML, each group ahead of its content.
std::vector<album> read_albums(std::string_view xml);

/// Prints the tree, and of a long one only the beginning and the end.
void show_albums(std::string_view heading, const std::vector<album>& albums);

/// The selection that marks these albums for sync. One without a local id is brought in at the top level.
std::string selection_of(const std::vector<album>& chosen);

}  // namespace demo
