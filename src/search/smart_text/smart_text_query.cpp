#include "search/smart_text/smart_text_query.h"

#include <utility>

#include "search/smart_text/criterion_writer.h"
#include "search/sql/pieces.h"
#include "support/text/concat.h"

namespace kest_util {
namespace {

/// Each open parenthesis takes one of the 100 places on the stack of SQLite's parser.
constexpr std::size_t max_nested_criteria = 50;

/// A criterion with what the operators before it say.
struct step {
    std::size_t token_index = 0;
    bool joined_by_or = false;
    bool negated = false;
};

std::vector<step> plan_steps(const std::vector<smart_text_token>& tokens) {
    std::vector<step> steps;
    step next;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == token_kind::criterion) {
            next.token_index = i;
            steps.push_back(std::exchange(next, {}));
        } else if (tokens[i].kind == token_kind::operation) {
            const text_operator op = tokens[i].get<operator_criteria>().op;
            if (op == text_operator::not_op) {
                next.negated = true;
            } else if (op == text_operator::and_op || op == text_operator::or_op) {
                next = {.joined_by_or = op == text_operator::or_op};
            }
        }
    }
    return steps;
}

/// Two spellings of "from left to right".
struct chain_syntax {
    std::string_view and_text;
    std::string_view or_text;
};

/// (((a) OR b) AND c)
constexpr chain_syntax nested{" AND ", " OR "};

/// (a) | (b) & (c): to SQLite the two bit operators are of one rank.
constexpr chain_syntax flat{" & (", " | ("};

}  // namespace

kest::query_t build_smart_text_query(const kest::connection_handle& handle, const smart_text_search& search,
                                     const std::string& id_table) {
    const std::vector<step> steps = plan_steps(search.tokens);
    if (steps.empty()) {
        return {"select media_table.id from media_table where 0 > 1", handle};
    }
    check_condition_count(steps.size());
    const bool nests = steps.size() <= max_nested_criteria;
    const chain_syntax& syntax = nests ? nested : flat;

    kest::query_t query(handle);
    criterion_writer writer(handle, query);
    std::string sql = lmg_util::concat(
        "SELECT DISTINCT media_table.id FROM media_table\nINNER JOIN ", checked_table_name(id_table),
        " as id_table ON id_table.id = media_table.id\n\tWHERE ", std::string(nests ? steps.size() : 1, '('));
    for (const step& each : steps) {
        if (&each != &steps.front()) {
            sql += each.joined_by_or ? syntax.or_text : syntax.and_text;
        }
        const auto criteria = search.tokens[each.token_index].get<text_search_criteria>();
        lmg_util::append(sql, each.negated ? " media_table.id NOT in " : " media_table.id in ",
                         writer.select_matches(criteria, each.token_index), ")");
    }
    query.set_sql(std::move(sql));
    return query;
}

}  // namespace kest_util
