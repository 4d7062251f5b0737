/*
 * Makes the parts from which a statement is put together: bound values with the text that stands
 * for them, LIKE patterns and a date test. A table name cannot be bound, so its characters are
 * checked instead. The binding functions change the query or value list they are given, so the
 * text they return belongs in that same statement.
 */
#include "search/sql/pieces.h"

#include <algorithm>
#include <stdexcept>

#include "catalog/model/metadata_description.h"
#include "support/text/concat.h"

namespace kest_util {
namespace {

using lmg_util::concat;

constexpr std::size_t max_bound_ids = 1000;

bool is_identifier(std::string_view name) {
    const auto is_letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    return !name.empty() && is_letter(name.front()) &&
           std::ranges::all_of(name, [&](char c) { return is_letter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

void check_condition_count(std::size_t count) {
    if (count > max_conditions) {
        throw std::length_error("The search has too many conditions.");
    }
}

// Without a dot, the first part is the whole name. "main.ids" passes, "main." fails on its empty
// second part, and "a.b.c" fails on the dot left in "b.c".
std::string_view checked_table_name(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (!is_identifier(name.substr(0, dot)) ||
        (dot != std::string_view::npos && !is_identifier(name.substr(dot + 1)))) {
        throw std::invalid_argument("The name of the id table is not a plain identifier.");
    }
    return name;
}

std::string bind_unique(dbl::query& query, std::string name, dbl::entry_data value) {
    const auto& bound = query.named_parameters();
    // With "id" bound to 7, asking for "id" with 7 gives "id" again, and with 9 gives "id_".
    while (bound.contains(name) && bound.at(name) != value) {
        name += '_';
    }
    query.bind(name, std::move(value));
    return name;
}

std::string bind_description(const kest::connection_handle& handle, dbl::query& query, std::string name,
                             std::string_view identifier) {
    return bind_unique(query, std::move(name),
                       kest::get_metadata_description_by_identifier(handle, identifier).get_id());
}

std::string bind_id(dbl::query& query, std::string name, long id) {
    return query.named_parameters().size() < max_bound_ids ? bind_unique(query, std::move(name), id)
                                                           : std::to_string(id);
}

std::string bind_id_list(dbl::cell_list& values, const std::vector<long>& ids, std::string_view separator) {
    std::string list;
    for (const long id : ids) {
        list += list.empty() ? "" : separator;
        // Marks and values must keep the same order. With 999 values present and ", " as
        // separator, the ids 5 and 6 become "?, 6".
        if (values.size() < max_bound_ids) {
            values.emplace_back(id);
            list += '?';
        } else {
            list += std::to_string(id);
        }
    }
    return list;
}

contains_pattern::contains_pattern(std::string_view text) {
    // "_" becomes "%/_%" and finds an underscore, while "a_b" becomes "%a_b%", where any character
    // may stand in the middle.
    const bool escaped = text == "_" || text == "%" || text == "-";
    pattern = concat(escaped ? "%/" : "%", text, "%");
    escape_clause = escaped ? " ESCAPE '/'" : "";
}

// Between the midnights of 1 and 2 May, a row that begins at the second midnight is left out; one
// that begins during the day and ends exactly then is included.
std::string dated_between(std::string_view start, std::string_view end) {
    return concat("media_table.search_date_begin >= ", start, " AND media_table.search_date_begin < ", end,
                  " AND media_table.search_date_end <= ", end);
}

}  // namespace kest_util
