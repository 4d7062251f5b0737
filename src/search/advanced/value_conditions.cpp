/*
 * Writes the clauses that compare one metadata value of an item with the term's text or choice.
 * Number conditions with bounds go through compare, which takes a scale for the table and limits,
 * and a callable that makes operands from typed text or a saved list. value_test binds an operand
 * and returns a fragment starting with AND, which continues the metadata selection around it.
 * Where items without the value must be found too, the clause uses NOT IN instead.
 */
#include "catalog/store/tables.h"
#include "search/advanced/clauses.h"
#include "search/advanced/conditions.h"
#include "search/creations/creation_file.h"
#include "support/text/concat.h"
#include "support/text/parse_number.h"

namespace kest_util::conditions {
namespace {

using kest::tables::metadata_decimal;
using kest::tables::metadata_integer;
using kest::tables::metadata_string;
using lmg_util::concat;
using lmg_util::parse_number;

/// Rounded to single precision. Which values a saved search finds at its bounds depends on it.
double single(double value) {
    return static_cast<float>(value);
}

std::string value_test(query_writer& out, std::string_view relation, dbl::entry_data operand,
                       std::string_view name = ":md_value#") {
    return concat(" \tAND md_#.value ", relation, " ", out.bind(name, std::move(operand)));
}

/// How the numbers of a kind are stored and compared.
struct scale {
    std::string_view table;

    /// How "between" treats its upper end.
    std::string_view upper_relation;

    /// How far off a value may be for "is".
    double tolerance = 0;
};

// "Between" 100 and 200 leaves out 200 with "<" and includes it with "<=".
constexpr scale pixels{metadata_integer, "<"};
constexpr scale reals{metadata_decimal, "<"};
constexpr scale camera_integers{metadata_integer, "<="};
// 2.8 has no exact binary form, so "is" accepts about 2.7999 to 2.8001 instead of asking for
// equality.
constexpr scale camera_reals{metadata_decimal, "<=", 0.0001};

/// `number` makes an operand of the term's text or choice. It is given the second ones only for "between".
template <class Number>
void compare(query_writer& out, const search_term& term, std::string_view identifier, const scale& values,
             const Number& number) {
    const auto relation = pick(term.op, {"=", ">", "<", ">="});
    if (!relation) {
        return;
    }
    const auto first = number(term.text, term.choice);
    std::string test;
    // This form can take :md_value2# as well, because a term is never both "is" and "between".
    if (term.op == number_op::is && values.tolerance != 0) {
        test = concat(" \tAND ( md_#.value BETWEEN ", out.bind(":md_value#", first - values.tolerance),
                      " AND ", out.bind(":md_value2#", first + values.tolerance), " ) ");
    } else {
        test = value_test(out, *relation, first);
    }
    if (term.op == number_op::between) {
        test += value_test(out, values.upper_relation, number(term.text2, term.choice2), ":md_value2#");
    }
    out.add_metadata(identifier, values.table, test);
}

template <class Number>
Number typed(std::string_view text, int) {
    return parse_number<Number>(text);
}

template <class Number>
auto chosen_from(const std::vector<Number>& list) {
    // The list is held by reference, so it has to live until compare has called the lambda.
    return [&list](std::string_view, int choice) { return single(list.at(choice)); };
}

}  // namespace

void rating(query_writer& out, const search_term& term, std::string_view identifier) {
    const auto relation = pick(term.op, {"=", "!=", "<", ">"});
    if (!relation) {
        return;
    }
    const std::string test = value_test(out, *relation, term.choice);
    // Everything but "is 0" needs a stored value, so "less than 3" leaves out items that were
    // never rated.
    if (term.op != rating_op::is || term.choice != 0) {
        out.add_metadata(identifier, metadata_integer, test);
        return;
    }
    // An item that was never rated has no value to compare.
    out.extend_suffix();
    // The inner SELECT lists ratings above 0, so NOT IN takes in items with no rating and those
    // with a stored 0. At position 3 the first extended suffix is 30, which makes the aliases
    // md_30 and m2md_30.
    out.add_main(
        concat("\tmedia_table.id NOT IN (SELECT md_#.media_id\tFROM media_to_metadata_table AS md_#"
               "\tWHERE md_#.metadata_id IN (SELECT m2md_#.id\tFROM metadata_integer_table AS m2md_#"
               "\tWHERE  m2md_#.description_id = ",
               out.bind_description(":metadata_desc_id#", identifier), " \tAND m2md_#.value > 0))"));
}

void contains_text(query_writer& out, const search_term& term, std::string_view identifier) {
    const std::string test = value_test(out, "LIKE", concat("%", term.text, "%"));
    if (term.op == text_op::contains) {
        out.add_metadata(identifier, metadata_string, test);
    } else {
        // An item without this field has to count as not containing the text, which NOT LIKE on
        // stored values would miss. The test continues the open SELECT, whose parenthesis is
        // closed after it.
        const std::string description = out.bind_description(":metadata_desc_id#", identifier);
        out.add_second(concat("\tmedia_table.id NOT IN ",
                              select_media_with_value(metadata_string, description), test, " ) \n"));
    }
}

// Adds no wildcards of its own: text without `%` or `_` must match the whole value.
void like_text(query_writer& out, const search_term& term, std::string_view identifier) {
    if (const auto relation = pick(term.op, {"LIKE"})) {
        out.add_metadata(identifier, metadata_string, value_test(out, *relation, term.text));
    }
}

void file_size(query_writer& out, const search_term& term, std::string_view identifier) {
    constexpr double kilobyte = 1024;
    // Fractions are allowed, so 1.5 becomes 1536 bytes. The extra condition relies on the m2md_#
    // alias in the clause that add_metadata writes.
    if (const auto relation = pick(term.op, {">", "<"})) {
        out.add_metadata(
            identifier, metadata_integer,
            concat(value_test(out, *relation, parse_number<double>(term.text) * kilobyte),
                   "    AND m2md_#.media_id NOT IN (SELECT id FROM media_table WHERE mime_type == '",
                   gallery_mime_type, "'\n\tOR\tmedia_table.mime_type == '", slide_show_mime_type, "')\n"));
    }
}

// SQLite compares integers and reals by value, so the operand 2.0 finds a stored 2.
void exposure_program(query_writer& out, const search_term& term, std::string_view identifier) {
    out.add_metadata(identifier, metadata_integer, value_test(out, "=", single(term.choice)));
}

// SQLite binds & tighter than !=, unlike C++, so this reads (value & 1) != choice: a stored 25 has
// the bit set and matches choice 0 but not 1.
void strobe_fired(query_writer& out, const search_term& term, std::string_view identifier) {
    // The lowest bit is set when the flash fired, and "yes" is 0.
    out.add_metadata(identifier, metadata_integer, value_test(out, "& 1 !=", term.choice));
}

void whole_number(query_writer& out, const search_term& term, std::string_view identifier) {
    compare(out, term, identifier, pixels, typed<int>);
}

// With no tolerance in the scale, "is" means exact equality to the parsed double.
void real_number(query_writer& out, const search_term& term, std::string_view identifier) {
    compare(out, term, identifier, reals, typed<double>);
}

void camera_number(query_writer& out, const search_term& term, std::string_view identifier) {
    compare(out, term, identifier, camera_reals,
            [](std::string_view text, int) { return single(parse_number<double>(text)); });
}

void exposure_time(query_writer& out, const search_term& term, std::string_view identifier) {
    compare(out, term, identifier, camera_reals, chosen_from(out.value_lists().exposure_times));
}

void f_number(query_writer& out, const search_term& term, std::string_view identifier) {
    compare(out, term, identifier, camera_reals, chosen_from(out.value_lists().f_numbers));
}

// Speeds such as 400 survive single precision unchanged, so plain equality works without a
// tolerance.
void iso_speed(query_writer& out, const search_term& term, std::string_view identifier) {
    compare(out, term, identifier, camera_integers, chosen_from(out.value_lists().iso_speeds));
}

}  // namespace kest_util::conditions
