/*
 * Writes the search clauses that test an item's file name, type, tags and stack membership. The
 * conditions choose their SQL by the term's operator or choice, bind wanted text and tags through
 * query_writer, and hand the clause to add_second, or to add_main for tags. One that finds nothing
 * to ask returns without a clause, and write_term then makes the term match nothing. An
 * alternative's place in a pick list is its saved number, so those lists cannot be reordered.
 */
#include "catalog/model/search_index.h"
#include "search/advanced/conditions.h"
#include "search/creations/creation_file.h"
#include "search/registry.h"
#include "search/saved_text/forms.h"
#include "support/text/concat.h"

namespace kest_util::conditions {
namespace {

using lmg_util::concat;

constexpr std::string_view project_mime_type = "application/lmg";
constexpr std::string_view name_like = " filename_search_index LIKE ";
constexpr std::string_view name_not_like = " filename_search_index NOT LIKE ";

// The type goes into the SQL as a literal, not as a parameter, so it must contain neither a quote
// nor a '#', which the query writer replaces.
std::string has_type(std::string_view mime_type) {
    return concat("media_table.mime_type = '", mime_type, "'\n");
}

}  // namespace

void file_name(query_writer& out, const search_term& term, std::string_view) {
    const std::string name = kest::to_search_index(term.text);
    const std::string anywhere = concat("%", name, "%");
    const auto pattern = pick(term.op, {name, name + "%", "%" + name, anywhere, anywhere});
    if (!pattern) {
        return;
    }
    std::string test = concat(term.op == name_op::does_not_contain ? name_not_like : name_like,
                              out.bind(":filename#", *pattern));
    // For `beach` the second pattern is `beach.%`, which finds beach.jpg but not beach2.jpg. The
    // parentheses keep the OR together when an AND joins this clause to others.
    if (term.op == name_op::is) {
        test = concat(" (", test, " OR", name_like, out.bind(":filename2#", name + ".%"), " ) ");
    }
    out.add_second(test + "\n");
}

void creation_name(query_writer& out, const search_term& term, std::string_view) {
    // The type test is joined by AND for both operators, so "does not contain" lists creations
    // without the text, not every other item.
    if (const auto test = pick(term.op, {name_like, name_not_like})) {
        out.count_tests(1);  // the name and the type
        out.add_second(concat(*test,
                              out.bind(":filename#", concat("%", kest::to_search_index(term.text), "%")),
                              "\tAND\t( ", has_type(gallery_mime_type), "\tOR\t", has_type(project_mime_type),
                              "\tOR\tmedia_table.mime_type = '", slide_show_mime_type, "')\n\n"));
    }
}

void file_extension(query_writer& out, const search_term& term, std::string_view) {
    if (term.op != name_op::is) {
        return;
    }
    const std::vector<std::string> extensions = split_at_commas(kest::to_search_index(
        term.text.empty() ? out.value_lists().extension_groups.at(term.choice) : term.text));
    // Returning here also keeps `size() - 1` from wrapping round to a huge count when the list is
    // empty.
    if (extensions.empty()) {
        return;
    }
    // write_term has counted one test already, so `jpg,png` adds one more for its two LIKE tests.
    out.count_tests(extensions.size() - 1);
    std::string tests;
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        lmg_util::append(tests, i == 0 ? "" : " OR ", name_like,
                         out.bind(":file_extn#" + std::to_string(i), "%." + extensions[i]));
    }
    out.add_second(concat(" ( ", tests, " ) \n"));
}

void media_kind(query_writer& out, const search_term& term, std::string_view) {
    constexpr std::string_view audio = "\tmime_type LIKE 'audio/%'\n";
    constexpr std::string_view video = "\tmime_type LIKE 'video/%'\n";
    constexpr std::string_view photo =
        "\t(\tmime_type LIKE 'image/%'\n"
        "    OR\tmime_type = 'application/vnd.orvel.pixmorra'\n"
        "    OR\tmime_type = 'application/vnd.orvel.brightwell'\n"
        "  )\n";
    const std::string video_or_web_player =
        concat("\t(", video, "    OR\tmime_type = 'application/x-zapwave-glint'\n  )\n");
    const std::string pdf = "\t\t" + has_type("application/pdf");
    const std::string creation =
        concat("\t(\t", has_type(project_mime_type), "\tOR\t\t\t", has_type(gallery_mime_type), "\tOR\t\t\t",
               has_type(slide_show_mime_type), "  )\n");
    if (const auto test = pick(
            term.choice,
            {audio, video_kind_includes_web_player() ? video_or_web_player : video, photo, pdf, creation})) {
        out.add_second(*test);
    }
}

void creation_kind(query_writer& out, const search_term& term, std::string_view) {
    if (const auto mime_type =
            pick(term.choice, {gallery_mime_type, project_mime_type, slide_show_mime_type})) {
        out.add_second("\t\t" + has_type(*mime_type));
    }
}

// Each tag term gets its own subquery, so one item can satisfy several tag terms at once, which a
// single joined tag row could not.
void tagged(query_writer& out, const search_term& term, std::string_view) {
    out.add_main(concat("\tmedia_table.id IN (SELECT media_id FROM tag_to_media_table WHERE tag_id = ",
                        out.bind(":tag_id#", term.tag_id), ")"));
}

// SQL takes no parameter for a table name, so member_table is pasted in as it stands and has to be
// a fixed name.
void stacked(query_writer& out, const search_term& term, std::string_view member_table) {
    if (const auto membership = pick(term.choice, {"IN", "NOT IN"})) {
        out.add_second(
            concat("    media_table.id ", *membership, " (SELECT media_id FROM ", member_table, ")\n"));
    }
}

}  // namespace kest_util::conditions
