#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/store/query.h"

// What the query builders share to get a search into SQL that is safe, and within SQLite's limits.

namespace kest_util {

/// The most tests that one search may join. SQLite refuses an expression that is nested 1000 deep.
inline constexpr std::size_t max_conditions = 900;

/// Throws std::length_error for more than max_conditions.
void check_condition_count(std::size_t count);

/// Gives the name back. Throws std::invalid_argument unless it is a plain identifier, with or without a
/// schema in front.
std::string_view checked_table_name(std::string_view name);

/// Binds the value and returns its name: the wanted one, unless that stands for another value already.
std::string bind_unique(dbl::query& query, std::string name, dbl::entry_data value);

/// As bind_unique, for the id of a metadata description. Throws std::runtime_error when there is none.
std::string bind_description(const kest::connection_handle& handle, dbl::query& query, std::string name,
                             std::string_view identifier);

// Lists of ids have no bound, but SQLite limits the parameters of a statement and takes quadratic time over
// named ones. So the ids that come after the first thousand values are written out as numbers.

/// What stands for the id in the text.
std::string bind_id(dbl::query& query, std::string name, long id);

/// Adds the ids to the positional values, and returns what stands for them in the text.
std::string bind_id_list(dbl::cell_list& values, const std::vector<long>& ids, std::string_view separator);

/// The LIKE pattern for what contains a text. Wildcards keep their meaning unless one is the whole text.
struct contains_pattern {
    explicit contains_pattern(std::string_view text);

    std::string pattern;

    /// Follows the pattern in the statement.
    std::string_view escape_clause;
};

/// The test that the date range of a row of media_table lies between two parameters.
std::string dated_between(std::string_view start, std::string_view end);

}  // namespace kest_util
