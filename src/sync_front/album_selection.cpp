#include "sync_front/album_selection.h"

#include <algorithm>
#include <vector>

#include "sync_front/selection_steps.h"

namespace KOVA {
namespace {

/// Follows the parser through a selection. The depth of an entry is the number of entries around it.
class selection_walk {
public:
    selection_walk(const kest::connection_handle& catalog, const online_album_map& online_albums)
        : catalog_(catalog), online_albums_(online_albums) {}

    void on_tag_selection_start(xml_attributes attributes) {
        const xml_attributes own = find_entry_attributes(attributes);
        std::optional<selection_entry> entry = read_selection_entry(own);
        element_is_entry_.push_back(entry.has_value());
        if (entry) {
            push(std::move(*entry));
            apply_innermost();
        } else if (!own.empty()) {
            failed_ = true;
        }
    }

    void on_tag_selection_end() {
        if (element_is_entry_.back()) {
            open_.pop_back();
            next_to_create_ = std::min(next_to_create_, open_.size());
        }
        element_is_entry_.pop_back();
    }

    bool has_failed() const { return failed_; }

private:
    struct open_album {
        selection_entry entry;

        /// The depth of the nearest entry, this one or one around it, that came with a local id; else 0.
        std::size_t local_depth;
    };

    void push(selection_entry entry) {
        const std::size_t local_depth =
            entry.local_id || open_.empty() ? open_.size() : open_.back().local_depth;
        open_.push_back({std::move(entry), local_depth});
    }

    void apply_innermost() {
        const selection_entry& entry = open_.back().entry;
        if (entry.is_selected() && !entry.local_id) {
            create_missing_albums();
        }
        if (!entry.local_id) {
            return;
        }
        if (entry.is_selected()) {
            attempt([&] { mark_album(catalog_, entry, online_albums_); });
        } else if (entry.status == sync_status::unmarked) {
            attempt([&] { unmark_album(catalog_, *entry.local_id); });
        }
    }

    /// Gives each open entry a tag, from the outside in. It goes on where it last stopped, so that the work
    /// for an entry does not grow with its depth.
    void create_missing_albums() {
        for (; next_to_create_ < open_.size(); ++next_to_create_) {
            // Unless a local album lies further in, nothing can be created inside the one that failed.
            if (!ensure_tag(next_to_create_) && next_to_create_ >= open_.back().local_depth) {
                failed_ = true;
                return;
            }
        }
    }

    bool ensure_tag(std::size_t depth) {
        selection_entry& entry = open_[depth].entry;
        const std::optional<long> parent_id = depth > 0 ? open_[depth - 1].entry.local_id : std::nullopt;
        if (!entry.local_id && (depth == 0 || parent_id)) {
            attempt([&] { entry.local_id = create_album(catalog_, entry, parent_id); });
        }
        return entry.local_id.has_value();
    }

    template <class Step>
    void attempt(const Step& step) {
        try {
            step();
        } catch (...) {
            failed_ = true;
        }
    }

    const kest::connection_handle& catalog_;
    const online_album_map& online_albums_;
    std::vector<bool> element_is_entry_;  ///< one for each open element
    std::vector<open_album> open_;        ///< by depth
    std::size_t next_to_create_ = 0;
    bool failed_ = false;
};

}  // namespace

bool apply_album_selection(const kest::connection_handle& catalog, std::string_view selection_xml,
                           const online_album_map& online_albums) {
    selection_walk walk(catalog, online_albums);
    const bool well_formed = read_xml(
        selection_xml, [&](xml_attributes attributes) { walk.on_tag_selection_start(attributes); },
        [&] { walk.on_tag_selection_end(); });
    return well_formed && !walk.has_failed();
}

}  // namespace KOVA
