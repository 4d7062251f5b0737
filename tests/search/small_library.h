#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/store/id_table.h"
#include "fixtures/catalog/catalog_test.h"
#include "search/registry.h"
#include "support/text/iso_time.h"

namespace fixtures {

inline boost::posix_time::ptime at(std::string_view iso_text) {
    return lmg_util::from_iso_text(iso_text);
}

/// A catalog whose media go by letters; small_library.cpp says what each of them has. The candidates are all
/// but 'z', a twin of 'a' that no search may find.
class small_library : public catalog_test {
protected:
    static constexpr std::string_view everything = "abcdefghij";

    struct search_case {
        kest_util::search_criteria criteria;
        std::string_view found;
    };

    small_library();

    int media(char letter) const { return media_.at(letter); }
    int tag(const std::string& name) const { return tags_.at(name); }
    int description(std::string_view identifier) const;
    const std::string& candidates() const { return candidates_->get_name(); }

    /// Builds the search's query through the registry.
    kest::query_t query_for(const kest_util::search_criteria& criteria) const;
    kest::query_t query_for(const kest_util::search_criteria& criteria, const std::string& id_table) const;

    /// The letters of the media that the query selects, in order.
    std::string letters(const kest::query_t& query) const;
    std::string find(const kest_util::search_criteria& criteria) const {
        return letters(query_for(criteria));
    }
    void expect_each(const std::vector<search_case>& cases) const;

private:
    void add_items();
    void add_tags();

    std::map<char, int> media_;
    std::map<std::string, int> tags_;
    std::optional<kest::id_table> candidates_;
};

}  // namespace fixtures
