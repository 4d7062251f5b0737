/*
 * Checks which media of the small library each kind of search selects, with results written as
 * letters: "abf" means the media a, b and f. A search goes through the registry to a query over
 * the table of candidates, and the ids it selects are turned back into letters. Empty SQL means
 * that there is nothing to run, so some tests compare the SQL and others the letters. Further
 * tests cover alternative queries, creations read from disk, ids the catalog lacks, long id lists
 * and table names.
 */
#include <numeric>

#include "catalog/model/media.h"
#include "catalog/model/volume.h"
#include "catalog/util/identifiers.h"
#include "catalog/util/tag_names.h"
#include "search/advanced/advanced_metadata_search.h"
#include "search/creations/creation_file.h"
#include "search/smart_text/smart_text_search.h"
#include "small_library.h"

namespace {

using namespace kest_util;
using boost::gregorian::date;

class SimpleQueries : public fixtures::small_library {
protected:
    kest::query_t alternative_for(const search_criteria& criteria) const {
        return find_search_implementer(criteria.type()).make_query_alt(handle(), criteria, candidates());
    }
};

TEST_F(SimpleQueries, EachTypeSelectsItsMediaAmongTheCandidates) {
    // In whole mode the text acts as a pattern: "_ann%" finds "Hannah 100%", while plain "ann"
    // finds nothing. The unknown mode 7 finds the text anywhere, as in "Dear Anna at sea".
    const auto caption = [&](const char* text, match_mode mode) {
        return simple_metadata_string_search{{description(identifiers::image_description)}, text, mode};
    };
    // One description is enough: "at " is in the caption of a and in the album notes of c.
    const std::vector both{description(identifiers::image_description),
                           description(identifiers::album_notes)};
    // A user tag search follows child tags, so Kin finds a and b through Ann, but a history tag
    // search for Kin finds just f, which carries it directly. Without tags the history search
    // finds each candidate that has a tag of whatever kind. In file names "_" alone finds only b,
    // yet "DSC_" also finds dsc-2.png. A rating of 0 still counts as having a rating, which is why
    // c is listed.
    expect_each({
        {user_tag_search{}, everything},
        {user_tag_search{{tag("Kin")}}, "abf"},
        {user_tag_search{{tag("Kin"), tag("Beach")}}, "b"},
        {user_tag_search{{tag("Kin")}, {tag("Beach")}}, "af"},
        {user_tag_search{{}, {tag("Kin"), tag("Best")}}, "abcdghij"},
        {caption("anna", match_mode::whole), "b"},
        {caption("ann", match_mode::whole), ""},
        {caption("_ann%", match_mode::whole), "c"},
        {caption("ann", match_mode::begins_with), "b"},
        {caption("ann", match_mode::word_begins_with), "ab"},
        {caption("ann", match_mode{7}), "abc"},
        {simple_metadata_string_search{both, "at ", match_mode::contains}, "ac"},
        {simple_metadata_string_search{{}, "", match_mode::contains}, ""},
        {filename_search{"ÉTÉ"}, "a"},
        {filename_search{"_"}, "b"},
        {filename_search{"-"}, "c"},
        {filename_search{"%"}, ""},
        {filename_search{"DSC_"}, "bc"},
        {filename_search{"' OR 1 --"}, ""},
        {not_tagged_search{std::string(user_ns)}, "ceghij"},
        {not_tagged_search{std::string(smartcollect_ns)}, everything},
        {media_has_metadata_search{description(identifiers::make)}, "ab"},
        {media_has_metadata_search{description(identifiers::rating)}, "abc"},
        {media_has_metadata_search{description(identifiers::media_duration)}, "de"},
        {media_has_metadata_search{description(identifiers::tag_icon)}, ""},
        {all_media_stacks_search{}, "de"},
        {all_version_stacks_search{}, "bc"},
        {history_tag_search{{tag("Beach prints"), tag("Kin")}, "unused"}, "acf"},
        {history_tag_search{}, "abcdef"},
        {calendar_day_search{date(2007, 12, 25)}, "ah"},
        {calendar_day_search{date(9999, 12, 31)}, ""},
        {calendar_day_search{}, ""},
        {unknown_date_search{}, "cij"},
    });
}

TEST_F(SimpleQueries, OnlySeveralRequiredTagsHaveAnAlternative) {
    // The alternative asks for either required tag instead of both: Kin gives a, b, f and Beach
    // gives b, d.
    EXPECT_EQ(letters(alternative_for(user_tag_search{{tag("Kin"), tag("Beach")}})), "abdf");
    // Excluded tags still exclude here: Kin and Best give a, b, e, f, and Beach takes b away.
    EXPECT_EQ(letters(alternative_for(user_tag_search{{tag("Kin"), tag("Best")}, {tag("Beach")}})), "aef");
    EXPECT_EQ(alternative_for(user_tag_search{{tag("Kin")}}).sql(), "");
    EXPECT_EQ(alternative_for(filename_search{"dsc"}).sql(), "");
    EXPECT_EQ(query_for(all_photos_search{}).sql(), "");
}

TEST_F(SimpleQueries, CreationsLeadToTheTopVersionsOfTheirMedia) {
    const creation_usage_search search{{media('g'), media('h'), media('i')}};
    // The creations are in the catalog, but their files are not on disk yet, so there are no media
    // to look for.
    EXPECT_EQ(query_for(search).sql(), "");

    // The folders must exist before write_creation_file is called, since it does not create them.
    // The third file stays damaged and must not spoil the other two.
    fixtures::write_file(sandbox_.path("g/Trip.zpr"), "");
    fixtures::write_file(sandbox_.path("h/Party.lmgss"), "");
    fixtures::write_file(sandbox_.path("i/Trip book.lmg"), "\x7F\xFF\xFF\xFE damaged");
    ASSERT_TRUE(
        write_creation_file(sandbox_.path("g/Trip.zpr"), "Trip", {media('c'), media('z'), 987654}, {}));
    ASSERT_TRUE(write_creation_file(sandbox_.path("h/Party.lmgss"), "Party", {media('e'), media('c')}, {}));
    // Medium c is listed twice and leads once to b, its top version. z is not a candidate, 987654
    // is unknown and skipped, and e stands for itself although it shares a media stack with d.
    EXPECT_EQ(find(search), "be");
}

TEST_F(SimpleQueries, CreationOnAVolumeThatIsNotMountedIsNotRead) {
    // The file is whole and in place, so the empty query is due to its volume.
    const std::string path = sandbox_.path("Away.zpr");
    ASSERT_TRUE(write_creation_file(path, "Away", {media('a')}, {}));
    const int away = commit([&] {
        const auto disc = kest::add_volume(handle(), {"disc", "Disc", kest::volume_type::removable_drive});
        return kest::create_media(handle(), disc.id, path, gallery_mime_type).get_id();
    });
    EXPECT_EQ(query_for(creation_usage_search{{away}}).sql(), "");
}

TEST_F(SimpleQueries, WhatTheCatalogLacksIsAnError) {
    // The same unknown id is skipped when it comes from inside a creation, but is an error when
    // the search itself names it.
    const int missing = 987654;
    EXPECT_THROW(query_for(user_tag_search{{missing}}), std::runtime_error);
    EXPECT_THROW(alternative_for(user_tag_search{{tag("Kin"), missing}}), std::runtime_error);
    EXPECT_THROW(query_for(not_tagged_search{"no_ns"}), std::runtime_error);
    EXPECT_THROW(query_for(media_has_metadata_search{missing}), std::runtime_error);
    EXPECT_THROW(query_for(creation_usage_search{{missing}}), std::runtime_error);
}

TEST_F(SimpleQueries, IdListsMayBeLongerThanAStatementHasParameters) {
    std::vector<int> many(251'000);  // a generous build of SQLite allows 250,000
    std::iota(many.begin(), many.end(), 1'000'000);
    // Just the last id is one the library uses, so a hit shows that the list was taken to its end.
    many.back() = tag("Best");
    EXPECT_EQ(find(history_tag_search{many}), "e");
    many.back() = description(identifiers::creator);
    EXPECT_EQ(find(simple_metadata_string_search{many, "Ada"}), "b");

    // The limit of 900 required tags counts entries, not different tags: here all of them are Kin.
    EXPECT_EQ(find(user_tag_search{std::vector(900, tag("Kin"))}), "abf");
    EXPECT_THROW(query_for(user_tag_search{std::vector(901, tag("Kin"))}), std::length_error);
}

TEST_F(SimpleQueries, EveryTypeTakesOnlyAPlainNameForTheIdTable) {
    const std::vector<search_criteria> searches{
        user_tag_search{},
        simple_metadata_string_search{},
        filename_search{},
        not_tagged_search{std::string(user_ns)},
        media_has_metadata_search{description(identifiers::make)},
        all_media_stacks_search{},
        all_version_stacks_search{},
        history_tag_search{},
        creation_usage_search{},
        calendar_day_search{},
        advanced_metadata_search(advanced_term_set{{named_search_term()}}),
        unknown_date_search{},
        smart_text_search{{make_token(file_criteria{})}},
    };
    for (const search_criteria& criteria : searches) {
        SCOPED_TRACE(criteria.type());
        // A table name cannot be bound as a parameter and becomes part of the SQL, so anything but
        // a plain name is refused. One schema in front is allowed, as "temp." below, but an empty
        // part or a second dot is not.
        for (const char* name :
             {"", "ids; DROP TABLE tag_table", "(SELECT 1 id)", "1st", "a.b.c", "temp.", ".a"}) {
            EXPECT_THROW(query_for(criteria, name), std::invalid_argument) << name;
        }
        // The name with its schema must select the same media as the bare one. An empty query has
        // nothing to run.
        if (const kest::query_t query = query_for(criteria, "temp." + candidates()); !query.sql().empty()) {
            EXPECT_EQ(letters(query), find(criteria));
        }
    }
}

}  // namespace
