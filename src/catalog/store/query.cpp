/*
 * Builds queries that all declare the same result, a single column of type long, whichever
 * constructor is used.
 */
#include "catalog/store/query.h"

namespace kest {
namespace {

const dbl::cow_ptr<dbl::column_list>& one_id_column() {
    // Built on the first call; later calls return the same list.
    static const dbl::cow_ptr columns(dbl::column_list{{"ignored", dbl::column_type::of<long>()}});
    return columns;
}

}  // namespace

query_t::query_t() {
    set_result_columns(one_id_column());
}

query_t::query_t(const connection_handle& handle) : query(get_database(handle)) {
    set_result_columns(one_id_column());
}

query_t::query_t(std::string sql, const connection_handle& handle)
    : query(get_database(handle), std::move(sql)) {
    set_result_columns(one_id_column());
    large_cache = true;
}

}  // namespace kest
