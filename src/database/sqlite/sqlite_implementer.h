/*
 * Runs the layer's queries, transactions and cancel callbacks on one SQLite handle. A query goes
 * through `start`, which finds its statement and wraps it in a result. `run_query` hands that
 * result on after its first step, while `read_ids` and `execute_for_each_id` step to the end
 * within the call. The engine calls back through two static handlers that hold `this` as a raw
 * pointer, so the destructor takes them off.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/database_implementer.h"
#include "database/sqlite/sqlite_database.h"

struct sqlite3;

namespace dbl {

class sqlite_result;

/// The back end on SQLite. Open a file through sqlite_database, which owns one.
class sqlite_implementer final : public database_implementer {
public:
    sqlite_implementer(const std::string& path, missing_file missing);
    ~sqlite_implementer() override;

    bool table_exists(std::string_view name) override;
    std::string sql_type(const column_description& column) const override;
    column_type id_column_type() const override { return column_type::of<long long>(); }

    query_iterator run_query(const query& query, const cancel_function_ptr& cancel) override;
    void read_ids(const query& query, std::vector<int>& ids) override;
    // Binds each id to parameter 1 of one statement and resets it in between; the query's own
    // parameters are not bound.
    void execute_for_each_id(const query& query, const std::vector<int>& ids) override;
    int changes() const override;
    std::shared_ptr<prepared_statement> create_statement(std::string_view sql) override;

    bool has_cancel_callback() const noexcept override { return !cancel_callbacks_.empty(); }
    cancel_function cancel_callback() const override;
    long long push_cancel_callback(cancel_function callback) override;
    void pop_cancel_callback() noexcept override;
    void remove_cancel_callback(long long ticket) noexcept override;
    void set_progress_interval(int instructions) noexcept { progress_interval_ = instructions; }

private:
    void do_begin_transaction(lock_mode lock) override;
    void do_end_transaction() override;
    void do_rollback_transaction() override;
    // True when the layer still counts a transaction as open but SQLite is back in autocommit
    // mode. `start` then refuses statements that write, and a rollback sends nothing.
    bool engine_has_rolled_back() const noexcept;
    std::shared_ptr<sqlite_result> start(const query& query, const cancel_function_ptr& cancel);

    static int busy_handler(void* self, int tries) noexcept;
    static int progress_handler(void* self) noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> engine_;
    std::map<long long, cancel_function> cancel_callbacks_;  // by ticket, so the last is the top
    // Only goes up, so the newest callback has the highest key: with 2 removed from 1, 2 and 3,
    // the top is 3 and the next ticket is 4.
    long long last_ticket_ = 0;
    int progress_interval_ = 100;
};

}  // namespace dbl
