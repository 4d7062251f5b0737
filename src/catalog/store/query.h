#pragma once

#include <string>

#include "catalog/store/connection_handle.h"
#include "database/query.h"

namespace kest {

/// A query on the catalog whose result is one column of ids.
class query_t : public dbl::query {
public:
    /// The empty query, which has no database and cannot be run.
    query_t();
    explicit query_t(const connection_handle& handle);

    /// Its statement is kept in the large cache.
    query_t(std::string sql, const connection_handle& handle);
};

}  // namespace kest
