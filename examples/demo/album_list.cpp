#include "demo/album_list.h"

#include <algorithm>
#include <iostream>

#include "sync_front/number_text.h"
#include "sync_front/xml_reader.h"
#include "sync_front/xml_writer.h"

namespace demo {
namespace {

constexpr std::size_t shown_at_each_end = 6;
constexpr long deepest_indent = 12;

const char* value_of(KOVA::xml_attributes attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &KOVA::xml_attribute::name);
    return found != attributes.end() ? found->value : "";
}

void show_album(const album& shown) {
    const auto indent = static_cast<std::size_t>(2 * std::min(shown.height, deepest_indent));
    std::cout << std::string(3 + indent, ' ') << (shown.mark != 0 ? "[x] " : "[ ] ") << shown.label
              << (shown.type == "collection_group" ? "/" : "");
    if (!shown.online_id.empty()) {
        std::cout << "  (" << shown.online_id << (shown.mark == 3 ? ", read-only)" : ")");
    }
    std::cout << '\n';
}

}  // namespace

std::vector<album> read_albums(std::string_view xml) {
    std::vector<album> albums;
    const bool well_formed = KOVA::read_xml(xml, [&](KOVA::xml_attributes attributes) {
        if (!attributes.empty() && attributes.front().name == "label") {
            albums.push_back({.label = value_of(attributes, "label"),
                              .type = value_of(attributes, "type"),
                              .local_id = value_of(attributes, "localid"),
                              .online_id = value_of(attributes, "onlineid"),
                              .height = KOVA::leading_int(value_of(attributes, "height")),
                              .mark = KOVA::leading_int(value_of(attributes, "ismarkedforsync"))});
        }
    });
    if (!well_formed) {
        std::cout << "   A name holds a character that XML cannot carry; the list ends there.\n";
    }
    return albums;
}

void show_albums(std::string_view heading, const std::vector<album>& albums) {
    std::cout << "   " << heading << (albums.empty() ? ": none\n" : ":\n");
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (i < shown_at_each_end || albums.size() - i <= shown_at_each_end) {
            show_album(albums[i]);
        } else if (i == shown_at_each_end) {
            std::cout << "     ... " << albums.size() - 2 * shown_at_each_end << " more ...\n";
        }
    }
}

std::string selection_of(const std::vector<album>& chosen) {
    std::string xml = "<selection>";
    for (const album& entry : chosen) {
        KOVA::append_attribute("<tag localid=", entry.local_id, xml);
        KOVA::append_attribute(" onlineid=", entry.online_id, xml);
        KOVA::append_attribute(" parents=", "", xml);
        KOVA::append_attribute(" label=", entry.label, xml);
        KOVA::append_attribute(" status=", "1", xml);
        KOVA::append_attribute(" height=", entry.height, xml);
        KOVA::append_attribute(" type=", entry.type, xml);
        xml += "/>";
    }
    return xml + "</selection>";
}

}  // namespace demo
