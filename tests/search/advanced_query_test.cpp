/*
 * Builds searches from terms and runs them on a small library whose ten items go by the letters a
 * to j, so a case reads as a term and the letters it must find. The helpers at the top make one
 * term each or join several by AND or OR. Further tests look at the text of the query, its plan,
 * its named parameters and the exceptions for values that cannot be used. The last two try the
 * clause joiner and the geo box by themselves.
 */
#include <climits>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "search/advanced/advanced_metadata_search.h"
#include "search/advanced/clauses.h"
#include "small_library.h"

namespace {

using namespace kest_util;
using fixtures::at;
using kind = condition_kind;
using term_list = std::vector<search_term>;

advanced_metadata_search joined(bool match_all, const term_list& terms) {
    // A choice is an index into one of these lists: 2 means 0.125 for the exposure time and 400
    // for the ISO speed, and 0 means "mp3,MPG" for the file extension. Tests below depend on the
    // lengths: 3 is out of range for the numbers, and 2 for the extensions.
    advanced_metadata_search search({.match_all = match_all},
                                    {{2.8, 5.6, 8}, {0.5, 0.25, 0.125}, {100, 200, 400}, {"mp3,MPG", ""}});
    for (const search_term& term : terms) {
        search.term_set().terms.push_back({.term = term});
    }
    return search;
}

advanced_metadata_search all_of(const term_list& terms) {
    return joined(true, terms);
}

advanced_metadata_search any_of(const term_list& terms) {
    return joined(false, terms);
}

search_term typed(kind what, int op, const char* text, const char* text2 = "") {
    return {.kind = what, .op = op, .text = text, .text2 = text2};
}

// A choice2 of -1 is no valid index; a "between" on a list has to give both.
search_term chosen(kind what, int op, int choice, int choice2 = -1) {
    return {.kind = what, .op = op, .choice = choice, .choice2 = choice2};
}

search_term chosen(kind what, int choice) {
    return chosen(what, 0, choice);
}

search_term dated(kind what, int op, const char* date) {
    return {.kind = what, .op = op, .date = at(date)};
}

search_term recent(kind what, int count, period_unit unit) {
    return {.kind = what, .op = date_op::within_last, .count = count, .unit = unit};
}

// A geo_point takes the longitude first: {-3.5, 52} is 3.5 degrees west and 52 degrees north.
search_term around(int op, geo_point place, int radius = 0, double in_kilometres = 1) {
    return {
        .kind = kind::location, .op = op, .radius = radius, .in_kilometres = in_kilometres, .place = place};
}

class AdvancedQuery : public fixtures::small_library {
protected:
    // A lone term needs no joiner, so these cases say nothing of AND and OR.
    void expect_terms(const std::vector<std::pair<search_term, std::string_view>>& cases) const {
        for (const auto& [term, found] : cases) {
            expect_each({{all_of({term}), found}});
        }
    }
};

TEST_F(AdvancedQuery, NamesKindsTagsAndStacks) {
    // A file name matches with or without its extension, as CLIP finds d. Negation differs by
    // kind: for file_name it takes in all other items, dfgij against abceh, but for creation_name
    // it stays within the creations ghi, so "trip" finds gi and its negation only h.
    expect_terms({
        {typed(kind::file_name, name_op::is, "CLIP"), "d"},
        {typed(kind::file_name, name_op::is, "ÉTÉ.jpg"), "a"},
        {typed(kind::file_name, name_op::begins_with, "p"), "h"},
        {typed(kind::file_name, name_op::ends_with, "pg"), "abd"},
        {typed(kind::file_name, name_op::contains, "ip"), "dfgij"},
        {typed(kind::file_name, name_op::does_not_contain, "ip"), "abceh"},
        {typed(kind::creation_name, text_op::contains, "trip"), "gi"},
        {typed(kind::creation_name, text_op::does_not_contain, "trip"), "h"},
        {typed(kind::file_extension, 0, "JPG,png,lmg"), "abci"},
        {chosen(kind::file_extension, 0), "de"},
        {chosen(kind::file_extension, 1), ""},
        {chosen(kind::media_kind, media_choice::audio), "e"},
        {chosen(kind::media_kind, media_choice::video), "d"},
        {chosen(kind::media_kind, media_choice::photo), "abc"},
        {chosen(kind::media_kind, media_choice::pdf), "f"},
        {chosen(kind::media_kind, media_choice::creation), "ghi"},
        {chosen(kind::creation_kind, creation_choice::gallery), "g"},
        {chosen(kind::creation_kind, creation_choice::project), "i"},
        {chosen(kind::creation_kind, creation_choice::slide_show), "h"},
        {{.kind = kind::tag, .tag_id = tag("Kin")}, "f"},
        {{.kind = kind::second_tag, .tag_id = tag("Ann")}, "ab"},
        {{.kind = kind::third_tag, .tag_id = tag("Best")}, "e"},
        {chosen(kind::media_stack, answer::yes), "de"},
        {chosen(kind::media_stack, answer::no), "abcfghij"},
        {chosen(kind::version_stack, answer::yes), "bc"},
        {chosen(kind::version_stack, answer::no), "adefghij"},
    });
}

TEST_F(AdvancedQuery, TextsAndRatings) {
    // Items without a value are treated by kind and op. Not containing a make takes in those that
    // have none, and rating 0 finds unrated items. But is_not 3 and less 3 find just bc and c, so
    // they pass over items with no stored rating. For a caption, op 7 works as the negation. An
    // empty text finds what has a model at all.
    expect_terms({
        {typed(kind::make, text_op::contains, "lum"), "a"},
        {typed(kind::make, text_op::does_not_contain, "lum"), "bcdefghij"},
        {typed(kind::model, text_op::contains, ""), "a"},
        {typed(kind::caption, text_op::contains, "anna"), "abc"},
        {typed(kind::caption, 7, "anna"), "defghij"},
        {typed(kind::author, text_op::contains, "a"), "b"},
        {typed(kind::notes, text_op::contains, "a"), "c"},
        {typed(kind::media_format, 0, "mpeg"), "d"},
        {typed(kind::video_resolution, 0, "720x%"), "d"},
        {chosen(kind::rating, rating_op::is, 3), "a"},
        {chosen(kind::rating, rating_op::is, 0), "cdefghij"},
        {chosen(kind::rating, rating_op::is_not, 3), "bc"},
        {chosen(kind::rating, rating_op::less, 3), "c"},
        {chosen(kind::rating, rating_op::greater, 3), "b"},
    });
}

TEST_F(AdvancedQuery, Numbers) {
    using namespace number_op;
    // Near misses mark how close a value must be: -0.3 finds a but -0.3002 nothing, 25 finds d but
    // 25.00001 nothing, and b lies below a file size of 100.001 but not below 100. The exposure
    // times are listed downwards, so "between" 2 and 0 is the range from 0.125 to 0.5. The op 9 of
    // the exposure program has no effect on the match.
    expect_terms({
        {typed(kind::pixel_width, is, "1024"), "bc"},
        {typed(kind::pixel_width, greater, "1024"), "a"},
        {typed(kind::pixel_height, less, "2048"), "c"},
        {typed(kind::pixel_height, between, "1024", "2048"), "c"},
        {typed(kind::pixel_count, is, "2"), "b"},
        {typed(kind::pixel_count, greater, "2"), "a"},
        {typed(kind::pixel_count, less, "2"), "c"},
        {typed(kind::pixel_count, between, "1", "6"), "bc"},
        {chosen(kind::orientation, orientation_choice::portrait), "b"},
        {chosen(kind::orientation, orientation_choice::landscape_or_square), "ac"},
        {typed(kind::file_size, size_op::greater, "100"), "a"},
        {typed(kind::file_size, size_op::less, "100"), "c"},
        {typed(kind::file_size, size_op::less, "100.001"), "bc"},
        {chosen(kind::exposure_time, is, 2), "a"},
        {chosen(kind::exposure_time, greater, 2), "b"},
        {chosen(kind::exposure_time, between, 2, 0), "ab"},
        {chosen(kind::f_number, is, 0), "a"},
        {chosen(kind::f_number, less, 2), "a"},
        {chosen(kind::f_number, greater, 0), "ab"},  // 2.8 is a little less in single precision
        {chosen(kind::iso_speed, is, 2), "b"},
        {chosen(kind::iso_speed, between, 1, 2), "b"},
        {typed(kind::exposure_bias, is, "-0.3"), "a"},
        {typed(kind::exposure_bias, is, "-0.3002"), ""},
        {typed(kind::focal_length, between, "36", "50"), "b"},
        {typed(kind::focal_length, less, "1e300"), "ab"},
        {chosen(kind::exposure_program, 9, 2), "a"},
        {chosen(kind::strobe_fired, answer::yes), "a"},
        {chosen(kind::strobe_fired, answer::no), "b"},
        {typed(kind::frame_rate, is, "25"), "d"},
        {typed(kind::frame_rate, is, "25.00001"), ""},
        {typed(kind::media_duration, between, "12.5", "180"), "d"},
    });
}

TEST_F(AdvancedQuery, Dates) {
    // A day counts as a whole, whatever time is given: bd were tagged on the 25th, are found for
    // 15:00 that day, and are left out by "after" the 25th. The extremes must neither overflow nor
    // throw: 7000 months and INT_MAX weeks reach back to all dated items, INT_MIN months to none.
    expect_terms({
        {dated(kind::media_date, date_op::on, "20071225T000000"), "ah"},
        {dated(kind::media_date, date_op::on, "99991231T000000"), ""},
        {dated(kind::media_date, date_op::before, "20071225T000000"), "g"},
        {dated(kind::media_date, date_op::before, "not-a-date-time"), ""},
        {dated(kind::media_date, date_op::after, "20071226T000000"), "bdef"},
        {recent(kind::media_date, 2, period_unit::days), "d"},
        {recent(kind::media_date, 2, period_unit::weeks), "de"},
        {recent(kind::media_date, 1, period_unit::months), "de"},
        {recent(kind::media_date, 2, period_unit::months), "def"},
        {recent(kind::media_date, 7000, period_unit::months), "abdefgh"},
        {recent(kind::media_date, INT_MAX, period_unit::weeks), "abdefgh"},
        {recent(kind::media_date, INT_MIN, period_unit::months), ""},
        {dated(kind::tag_date, date_op::on, "20071224T000000"), ""},
        {dated(kind::tag_date, date_op::on, "20071225T150000"), "bd"},
        {dated(kind::tag_date, date_op::before, "20071226T000000"), "bd"},
        {dated(kind::tag_date, date_op::after, "20071225T000000"), "ace"},
        {recent(kind::tag_date, 1, period_unit::weeks), ""},
        {recent(kind::tag_date, 2, period_unit::weeks), "ac"},
    });
}

TEST_F(AdvancedQuery, Locations) {
    using namespace location_op;
    // With in_kilometres at 0 the same radius of 30 reaches further and takes in b.
    expect_terms({
        {around(within_degree, {-3.2, 51.5}), "a"},
        {around(within_degree, {-3, 51}), "c"},
        {around(within_degree, {-2, 52}), "b"},
        {around(within_radius, {-3.5, 52}, 30), "a"},
        {around(within_radius, {-3.5, 52}, 30, 0), "ab"},
        {around(within_radius, {-3.5, 52}, 112), "abc"},
    });
}

TEST_F(AdvancedQuery, LocationDoesNotGoThroughAllCoordinatesForEachItem) {
    kest::query_t plan = query_for(all_of({around(location_op::within_radius, {-3.5, 52}, 30)}));
    // The query's text begins with a space, so the keywords can go straight in front.
    plan.set_sql("EXPLAIN QUERY PLAN" + plan.sql());
    // A plan row has four columns and its text is the last. The query brings one result column of
    // its own, so three more are declared to reach row[3].
    plan.add_ignored_result_column(dbl::column_type::of<long>());
    plan.add_ignored_result_column(dbl::column_type::of<long>());
    plan.add_ignored_result_column(dbl::column_type::of<std::string>(255));
    std::string steps;
    for (const auto& row : plan) {
        steps += row[3].get_string() + '\n';
    }
    EXPECT_THAT(steps, testing::Not(testing::HasSubstr("CORRELATED")));
    // Both texts are SQLite's own wording, so a new release of it can break this test although the
    // search is no slower. CORRELATED would mean a subquery that runs anew for each item.
    EXPECT_THAT(steps, testing::HasSubstr("lat_md_0 USING INTEGER PRIMARY KEY"));
}

TEST_F(AdvancedQuery, WhatAKindDoesNotHaveMatchesNothing) {
    const search_term song = chosen(kind::media_kind, media_choice::audio);
    for (const search_term& term :
         {typed(kind::file_name, 5, ""), typed(kind::creation_name, 2, ""), chosen(kind::rating, 4, 3),
          dated(kind::media_date, 4, "20071225T000000"), recent(kind::tag_date, 99, period_unit{3}),
          typed(kind::pixel_width, -1, "1024"), typed(kind::file_size, 2, "1"),
          typed(kind::pixel_count, 4, "1"), chosen(kind::orientation, 2),
          typed(kind::file_extension, 1, "mp3"), chosen(kind::media_kind, 5), chosen(kind::media_stack, 2),
          chosen(kind::creation_kind, -1), around(2, {-3.5, 52}, 500), typed(kind::media_format, 1, "%")}) {
        // The song alone finds e. An op or choice that the kind does not have must turn into a
        // clause that is false: if the term were dropped, {song, term} would still find e.
        expect_each({{all_of({term}), ""}, {all_of({song, term}), ""}, {any_of({term, song, term}), "e"}});
    }
    const search_term unknown{.kind = kind{35}};
    // A kind that is not known at all is dropped instead, so the song still finds e between two of
    // them. With nothing else left, the search finds nothing, just like one without terms.
    expect_each({{all_of({}), ""}, {all_of({unknown}), ""}, {all_of({unknown, song, unknown}), "e"}});
}

TEST_F(AdvancedQuery, TermsAreJoinedAllByAndOrAllByOr) {
    const term_list terms{typed(kind::file_name, name_op::contains, "dsc"),
                          chosen(kind::rating, rating_op::greater, 0),
                          typed(kind::file_extension, 0, "jpg,pdf"),
                          {.kind = kind::tag, .tag_id = tag("Beach")}};
    // The same four terms give b or abcdf by the joiner alone. Mixed joiners would give other
    // letters, as SQL binds AND more tightly than OR.
    expect_each({
        {all_of(terms), "b"},
        {any_of(terms), "abcdf"},
        {any_of({terms[0], typed(kind::creation_name, text_op::contains, "trip"), terms[2]}), "abcfgi"},
    });
}

TEST_F(AdvancedQuery, ParameterNamesDoNotCollideHoweverManyTermsThereAre) {
    // Puts terms at chosen positions and fills the gaps with an unknown kind, which adds no clause
    // but takes up a position. The map is sorted, so its last key gives the length; it must not be
    // empty.
    const auto spread = [](const std::map<std::size_t, search_term>& placed) {
        term_list terms(placed.rbegin()->first + 1, {.kind = kind{35}});
        for (const auto& [position, term] : placed) {
            terms[position] = term;
        }
        return terms;
    };
    // Names are a stem with digits behind it, and the positions are picked to make these run
    // together. Entry 10 of term 1, pdf, and entry 0 of term 11, mp3, could both be :file_extn110;
    // the upper bound of term 0 and the value of term 20 could both be :md_value20. One value
    // would then replace the other.
    expect_each({
        {any_of(spread({{1, chosen(kind::rating, 0)}, {10, typed(kind::make, 0, "lumo")}})), "acdefghij"},
        {any_of(spread({{1, typed(kind::file_extension, 0, "0,1,2,3,4,5,6,7,8,9,pdf")},
                        {11, typed(kind::file_extension, 0, "mp3")}})),
         "ef"},
        {all_of(spread({{0, typed(kind::pixel_width, number_op::between, "1000", "2000")},
                        {20, chosen(kind::rating, 5)}})),
         "b"},
    });
}

TEST_F(AdvancedQuery, ValuesTravelAsParametersNamedAfterTheirTerm) {
    const auto bound = [&](const term_list& terms, const char* name) {
        // The lambda returns a copy, which outlives the temporary query. at() throws for a name
        // that is not bound, so a wrong name fails the test too.
        return query_for(all_of(terms)).named_parameters().at(name);
    };
    EXPECT_EQ(query_for(all_of({typed(kind::file_name, name_op::contains, "dsc")}), "ids").sql(),
              " SELECT DISTINCT(media_table.id) FROM media_table\nINNER JOIN ids ON media_table.id = ids.id\n"
              " WHERE  filename_search_index LIKE :filename0\n");
    // SQLite's LIKE ignores case for ASCII letters only, so É has to be lowered before it is
    // bound.
    EXPECT_EQ(bound({typed(kind::creation_name, 0, "ÉTÉ")}, ":filename0").get_string(), "%été%");
    // The empty term takes position 0, so this is entry 1 of term 1, hence 11.
    EXPECT_EQ(bound({{}, typed(kind::file_extension, 0, "a,É")}, ":file_extn11").get_string(), "%.é");
    // The listed 0.125 plus a margin of 0.0001.
    EXPECT_DOUBLE_EQ(bound({chosen(kind::exposure_time, 2)}, ":md_value20").get_double(), 0.1251);
    // Equal terms still get table aliases of their own, numbered by position.
    EXPECT_THAT(query_for(all_of({chosen(kind::rating, 0), chosen(kind::rating, 0)})).sql(),
                testing::AllOf(testing::HasSubstr(" m2md_00\t"), testing::HasSubstr(" md_11\t")));
}

TEST_F(AdvancedQuery, ValuesThatCannotBeHadAreErrors) {
    for (const search_term& term : {typed(kind::pixel_width, 0, "1.5"), typed(kind::file_size, 0, "1 "),
                                    typed(kind::frame_rate, number_op::between, "1", "")}) {
        // The whole text has to convert: a blank after the 1 fails, as do a fraction for a width
        // in pixels and a missing upper bound.
        EXPECT_THROW(query_for(all_of({term})), boost::bad_lexical_cast);
    }
    for (const search_term& term :
         {chosen(kind::exposure_time, 3), chosen(kind::f_number, -1),
          chosen(kind::iso_speed, number_op::between, 0, 3), chosen(kind::file_extension, 2)}) {
        // Unlike an op that the kind does not have, a choice outside its list is an error and not
        // an empty result.
        EXPECT_THROW(query_for(all_of({term})), std::out_of_range);
    }
}

TEST_F(AdvancedQuery, TheLongestSearchStillParses) {
    term_list terms(900, typed(kind::file_name, name_op::contains, "dsc"));
    terms.front() = typed(kind::pixel_count, number_op::between, "1", "6");
    expect_each({{all_of(terms), "bc"}, {any_of(terms), "bc"}});
    // Still 900 terms, but this one holds two extensions and so tips the search over the limit.
    terms.back() = typed(kind::file_extension, 0, "jpg,png");
    EXPECT_THROW(query_for(all_of(terms)), std::length_error);

    // A creation name weighs as much as two file names: 450 fit, one more throws.
    terms.assign(450, typed(kind::creation_name, text_op::contains, "no such name"));
    expect_each({{all_of(terms), ""}});
    terms.push_back(terms.back());
    EXPECT_THROW(query_for(all_of(terms)), std::length_error);
}

TEST_F(AdvancedQuery, SettingZeroCountsWebPlayerFilesAsVideo) {
    // The setting is shared by all searches in the process, so the former value is put back below.
    const int former = std::exchange(search_registration().setting, 0);
    expect_terms({{chosen(kind::media_kind, media_choice::video), "dj"}});
    search_registration().setting = former;
}

TEST(ClauseJoiner, WritesWhereOnceAndNoJoinerBeforeTheFirstClause) {
    std::string text;
    bool where_written = false, and_started = false, or_started = false;
    for (const bool use_and : {true, true, false, false}) {
        append_clause_joiner(text, where_written, use_and, and_started, or_started);
        text += 'x';
    }
    // The first x gets WHERE and the second AND. The third starts the OR chain and gets no joiner,
    // since or_started is still false, so it stands right behind the second. The flags belong to
    // the caller and carry over from call to call.
    EXPECT_EQ(text, " WHERE x AND xx OR x");
}

TEST(GeoBox, WidensTowardThePoles) {
    // 111.2 kilometres are about one degree of latitude, hence 59 to 61. At 60 degrees the cosine
    // is 0.5 and a degree of longitude is half as long, so the box goes two degrees each way, from
    // 8 to 12. The corner with the greater values comes first.
    const geo_box box = make_geo_box(111.2, {10, 60});
    EXPECT_NEAR(box.first.get_longitude(), 12, 1e-9);
    EXPECT_NEAR(box.first.get_latitude(), 61, 1e-9);
    EXPECT_NEAR(box.second.get_longitude(), 8, 1e-9);
    EXPECT_NEAR(box.second.get_latitude(), 59, 1e-9);
}

}  // namespace
