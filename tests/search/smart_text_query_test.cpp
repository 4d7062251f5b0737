/*
 * Builds smart text searches from criteria and operators and checks which media of a small fixture
 * library they select. The typed helper turns its arguments into tokens, and expect_each takes
 * rows of a search and the letters of the media it should find. The last tests look at the SQL
 * text, its named parameters and the length a search may have.
 */
#include "search/smart_text/smart_text_search.h"
#include "small_library.h"

namespace {

using namespace kest_util;
using enum text_operator;
using fixtures::at;
using SmartTextQuery = fixtures::small_library;

// The arguments keep their order, and a call without any gives a search with an empty token list.
template <class... Parts>
smart_text_search typed(const Parts&... parts) {
    return {{make_token(parts)...}};
}

// The same text goes into the first three criteria and the rest keep their defaults.
all_criteria anywhere(const std::string& text) {
    return {{text}, {text}, {text}};
}

// The letters at the end of these lines are the media that each criterion selects by itself, and
// the expected results below can be worked out from them.
const tag_criteria kin{"kin"};      // abf
const tag_criteria beach{"beach"};  // bd
const file_criteria dsc{"dsc"};     // bc
const date_criteria christmas{at("20071225T000000"), at("20071226T000000")};

TEST_F(SmartTextQuery, EachCriterionSelectsItsMedia) {
    // Wildcards of LIKE must count as plain characters: "%" finds just c, though a and b have
    // captions too. In the last row kin gives abf and dsc gives bc, yet the result is ah, so with
    // the final true the dates alone decide.
    expect_each({
        {typed(kin), "abf"},
        {typed(beach), "bd"},
        {typed(tag_criteria{"be"}), "bde"},
        {typed(tag_criteria{"_"}), ""},
        {typed(file_criteria{"ÉTÉ"}), "a"},
        {typed(file_criteria{"_"}), "b"},
        {typed(file_criteria{"c_"}), "bcdf"},
        {typed(metadata_criteria{"anna", metadata_field::caption}), "abc"},
        {typed(metadata_criteria{"%", metadata_field::caption}), "c"},
        {typed(metadata_criteria{"o", metadata_field::make}), "ab"},
        {typed(metadata_criteria{"", metadata_field::model}), "a"},
        {typed(metadata_criteria{"a", metadata_field::author}), "b"},
        {typed(metadata_criteria{"a", metadata_field::notes}), "c"},
        {typed(christmas), "ah"},
        {typed(date_criteria{}), everything},
        {typed(date_criteria{at("20071226T000000"), at("+infinity")}), "bdef"},
        {typed(date_criteria{at("20071226T000000"), {}}), ""},
        {typed(anywhere("beach")), "bcd"},
        {typed(anywhere("ÉTÉ"), or_op, anywhere("orbix")), "ab"},
        {typed(all_criteria{kin, dsc, {}, christmas, true}), "ah"},
    });
}

TEST_F(SmartTextQuery, OperatorsApplyFromLeftToRight) {
    // There is no precedence: kin or beach and dsc is (abf + bd) within bc, so b, where binding
    // "and" first would give abf. Neighbours without an operator are joined by "and", and
    // operators that lack an operand or are unknown are passed over.
    expect_each({
        {typed(kin, or_op, beach, and_op, dsc), "b"},
        {typed(beach, and_op, dsc, or_op, kin), "abf"},
        {typed(not_op, kin, and_op, dsc), "c"},
        {typed(not_op, kin, or_op, not_op, dsc), "acdefghij"},
        {typed(kin, and_op, dsc, or_op, not_op), "b"},
        {typed(or_op, kin), "abf"},
        {typed(kin, dsc), "b"},
        {typed(kin, not_op, dsc), "af"},
        {typed(not_op, kin, dsc), "c"},
        {typed(kin, or_op, text_operator{9}, dsc), "abcf"},
        {typed(and_op, not_op), ""},
        {typed(), ""},
    });
}

TEST_F(SmartTextQuery, WhatIsUnknownMatchesNothingAndItsNegationEverything) {
    const smart_text_token unknown_kind{text_search_criteria{.kind = criterion_kind{9}}};
    for (const smart_text_token& token : {make_token(tag_criteria{"nobody"}), unknown_kind,
                                          make_token(metadata_criteria{"", metadata_field{5}}),
                                          make_token(metadata_criteria{"", metadata_field{-1}})}) {
        expect_each({
            {smart_text_search{{token}}, ""},
            {smart_text_search{{make_token(not_op), token}}, everything},
            {smart_text_search{{token, make_token(or_op), make_token(dsc)}}, "bc"},
        });
    }
}

TEST_F(SmartTextQuery, ValuesTravelAsParameters) {
    const kest::query_t query = query_for(typed(kin, or_op, dsc), "ids");
    // The text is compared whole, spaces and line breaks included. The last digit in a parameter
    // name is the position of its token, so dsc, after kin and or_op, becomes :filename_2.
    EXPECT_EQ(query.sql(),
              "SELECT DISTINCT media_table.id FROM media_table\n"
              "INNER JOIN ids as id_table ON id_table.id = media_table.id\n"
              "\tWHERE (( media_table.id in  (SELECT media_id FROM tag_to_media_table WHERE tag_id IN "
              "(:tag_id00 , :tag_id10))\n"
              ") OR  media_table.id in  (SELECT media_table.id from media_table WHERE "
              "(filename_search_index LIKE :filename_2))\n)");
    EXPECT_TRUE(query.named_parameters() ==
                dbl::query::named_values(
                    {{":tag_id00", tag("Kin")}, {":tag_id10", tag("Ann")}, {":filename_2", "%dsc%"}}));
    // Tags of a later criterion need names of their own, or they would overwrite the values bound
    // for kin.
    EXPECT_TRUE(query_for(typed(kin, or_op, beach)).named_parameters().contains(":tag_id22"));
}

TEST_F(SmartTextQuery, LongChainsStillParseAndKeepTheirOrder) {
    const auto chain = [](std::size_t criteria) {
        smart_text_search search = typed(anywhere("kin"));
        // Counting starts at 2 because the first and the last criterion are added outside the
        // loop. For an even count the last step is "or beach", which makes abf into abdf, and "and
        // not dsc" then takes b away, leaving adf.
        for (std::size_t i = 2; i < criteria; ++i) {
            search.tokens.push_back(make_token(i % 2 == 0 ? and_op : or_op));
            search.tokens.push_back(make_token(i % 2 == 0 ? kin : beach));
        }
        search.tokens.insert(search.tokens.end(), {make_token(and_op), make_token(not_op), make_token(dsc)});
        return search;
    };
    for (const std::size_t criteria : {50, 52, 900}) {
        EXPECT_EQ(find(chain(criteria)), "adf") << criteria;
    }
    // The limit is 900 criteria, and one more is refused while the query is built.
    EXPECT_THROW(query_for(chain(901)), std::length_error);
}

}  // namespace
