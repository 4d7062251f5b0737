#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/prepared_statement.h"
#include "database/query.h"
#include "database/undo_object.h"

namespace dbl {

class transaction_undoer;

/// A column that points at rows of another table.
struct foreign_reference {
    std::string table_name;
    std::string column_name;
    foreign_key_description key;
};

/// One open database: all that does not depend on the engine, and the operations that an engine must supply.
/// Callers reach it through a database_connection, one thread at a time.
class database_implementer {
public:
    using table_registry = std::map<std::string, table_description, std::less<>>;

    database_implementer(const database_implementer&) = delete;
    database_implementer& operator=(const database_implementer&) = delete;
    virtual ~database_implementer();

    const database_connection& shared_from_this() const noexcept { return self_; }

    /// The key of the thread that opened the database.
    const int* thread_key() const noexcept { return creator_thread_; }

    // The registry of tables.

    virtual bool table_exists(std::string_view name) = 0;

    /// Makes an existing table known, in place of an earlier one of its name.
    void register_table(const table_description& description);
    bool is_registered(std::string_view name) const { return tables_.contains(name); }
    const table_registry& registered_tables() const noexcept { return tables_; }

    /// Throws std::logic_error for a name that is not registered.
    table_description get_table_description(std::string_view name) const;

    /// The registered columns that point at this table.
    std::vector<foreign_reference> foreign_references(std::string_view table_name) const;

    // Creating and dropping tables: table_sql.cpp.

    virtual table create_table(const table_description& description);
    virtual table create_temporary_table(const table_description& description);
    virtual void drop_table(const std::string& name);

    /// Never drops a permanent table, and cannot be cancelled. A drop that fails, as it does while a result
    /// is being read, is tried again at the next create or drop of a temporary table.
    virtual void drop_temporary_table(const std::string& name);

    std::string unique_temporary_table_name(std::string_view base);
    virtual std::string sql_type(const column_description& column) const;

    /// Also adds the column to `key_names` or `foreign_key_columns` where it belongs there.
    virtual std::string column_definition(const column_description& column,
                                          std::vector<std::string>& key_names,
                                          column_list& foreign_key_columns) const;

    // Automatic ids, unique across all tables: auto_ids.cpp.

    virtual column_type id_column_type() const = 0;
    virtual table_description auto_id_table_description() const;

    /// The counter is read once in a transaction and written at its commit, so the ids of a transaction that
    /// was rolled back are handed out again.
    virtual long long next_auto_id();

    // Transactions, which do not nest. An end that throws leaves the transaction to be rolled back.

    void begin_transaction(save_policy_t policy, undo_mode undo, lock_mode lock);
    qrx::undo_object end_transaction();
    void end_transaction_without_undo();
    void rollback_transaction();
    virtual bool in_transaction() const noexcept { return open_policy_.has_value(); }
    virtual bool is_undoable() const noexcept { return undoer_ != nullptr; }

    /// The running number, from 1, of the transaction that was begun last.
    long long transaction_number() const noexcept { return transaction_number_; }

    /// Throws std::logic_error outside a transaction.
    virtual save_policy_t save_policy() const;

    /// The undo log of the open transaction, or null.
    transaction_undoer* undoer() const noexcept { return undoer_.get(); }

    // Statements.

    virtual query_iterator run_query(const query& query, const cancel_function_ptr& cancel) = 0;
    virtual void read_ids(const query& query, std::vector<int>& ids) = 0;
    virtual void execute_for_each_id(const query& query, const std::vector<int>& ids) = 0;

    /// The number of rows that the last INSERT, UPDATE or DELETE changed.
    virtual int changes() const = 0;
    virtual std::shared_ptr<prepared_statement> create_statement(std::string_view sql) = 0;

    /// The cached statement of the text, or a fresh one while that is in use.
    std::shared_ptr<prepared_statement> find_statement(std::string_view sql, bool large_cache);

    // Callbacks. The getters throw std::logic_error when none is set.

    void set_busy_callback(busy_function callback) { busy_callback_ = std::move(callback); }
    void clear_busy_callback() noexcept { busy_callback_.reset(); }
    bool has_busy_callback() const noexcept { return busy_callback_.has_value(); }
    busy_function busy_callback() const;

    /// True while the busy callback runs.
    bool is_busy() const noexcept { return busy_; }

    // An engine that can interrupt its statements keeps a stack of these and consults the top. Results end in
    // any order, so a callback can also be removed by the ticket that its push has returned.
    virtual bool has_cancel_callback() const noexcept { return false; }
    virtual cancel_function cancel_callback() const;
    virtual long long push_cancel_callback(cancel_function /*callback*/) { return 0; }
    virtual void pop_cancel_callback() noexcept {}
    virtual void remove_cancel_callback(long long /*ticket*/) noexcept {}

protected:
    database_implementer();

    /// Closes every handle and lets go of the statements. A back end calls it before it closes its engine.
    void disconnect() noexcept;

    /// Runs the statement whatever a cancel callback says.
    void execute_uncancelled(std::string sql);

    virtual void do_register_table(const table_description& description);
    virtual void do_begin_transaction(lock_mode lock) = 0;
    virtual void do_end_transaction() = 0;
    virtual void do_rollback_transaction() = 0;

private:
    friend class busy_flag_scope;

    void unregister_table(const std::string& name);
    table create_table_sql(const table_description& description, bool temporary);
    void drop_leftover_tables();
    void init_auto_id_table();
    void store_auto_id();
    std::shared_ptr<transaction_undoer> commit();
    void leave_transaction() noexcept;

    database_connection self_;
    const int* creator_thread_;
    table_registry tables_;
    std::multimap<std::string, foreign_reference, std::less<>> references_;  // by the table pointed at
    std::set<std::string> temporary_tables_;                                 // those of the registered ones
    std::set<std::string> leftover_tables_;  // temporary ones whose drop has failed
    int temporary_names_ = 0;

    long long transaction_number_ = 0;
    std::optional<save_policy_t> open_policy_;
    std::shared_ptr<transaction_undoer> undoer_;
    std::optional<long long> last_assigned_id_;

    statement_cache small_cache_{20};
    statement_cache large_cache_{5000};
    std::optional<busy_function> busy_callback_;
    bool busy_ = false;
};

/// Keeps SQL off the connection while its busy callback runs.
class busy_flag_scope {
public:
    explicit busy_flag_scope(database_implementer& implementer)
        : busy_(implementer.busy_), was_busy_(std::exchange(busy_, true)) {}
    busy_flag_scope(const busy_flag_scope&) = delete;
    busy_flag_scope& operator=(const busy_flag_scope&) = delete;
    ~busy_flag_scope() { busy_ = was_busy_; }

private:
    bool& busy_;
    bool was_busy_;
};

}  // namespace dbl
