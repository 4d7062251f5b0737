#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/store/query.h"
#include "database/temporary_table_scope.h"

namespace kest {

/// A temporary table with the one column "id", through which a list of any length takes part in SQL.
/// Copies share the table and the last one drops it. SQLite refuses that while a result is being read; the
/// table then goes when a temporary table is next created or dropped.
///
/// Creating one changes the schema, which aborts a search with a subquery that is still being read. So does a
/// transaction with an undo log, when it creates its tables. Read such a search to its end first.
class id_table {
public:
    explicit id_table(connection_handle handle);
    id_table(connection_handle handle, const std::vector<long>& ids);

    /// Holds the ids that the query selects.
    id_table(connection_handle handle, const query_t& selection);

    const std::string& get_name() const { return scope_->table().name(); }
    query_t make_query() const;

    /// An id that is there already fails in the database.
    void insert_ids(const std::vector<long>& ids);
    void remove_ids(const std::vector<long>& ids);

    std::vector<long> get_ids() const { return make_query().ids(); }
    void get_ids(std::vector<long>& ids) const { ids = get_ids(); }

private:
    void create();
    void execute_for_each(std::string sql, const std::vector<long>& ids);

    connection_handle handle_;
    std::shared_ptr<dbl::temporary_table_scope> scope_;
};

}  // namespace kest
