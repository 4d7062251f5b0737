#include "database/database_implementer.h"

#include <stdexcept>

#include "database/cancel_callback_scope.h"
#include "database/transaction_undoer.h"
#include "support/thread_key.h"

namespace dbl {

database_implementer::database_implementer() : creator_thread_(current_thread_key()) {
    self_.slot_ = std::make_shared<database_implementer*>(this);
}

database_implementer::~database_implementer() {
    disconnect();
}

void database_implementer::disconnect() noexcept {
    *self_.slot_ = nullptr;
    undoer_.reset();
    small_cache_.clear();
    large_cache_.clear();
}

void database_implementer::register_table(const table_description& description) {
    if (is_registered(description.name())) {
        unregister_table(description.name());
    }
    do_register_table(description);
    for (const column_description& column : description.columns()) {
        if (column.has_foreign_key()) {
            const foreign_key_description& key = column.foreign_key();
            references_.emplace(key.table_name(), foreign_reference{description.name(), column.name(), key});
        }
    }
    if (description.has_auto_id()) {
        init_auto_id_table();
    }
}

void database_implementer::do_register_table(const table_description& description) {
    tables_.insert_or_assign(description.name(), description);
}

void database_implementer::unregister_table(const std::string& name) {
    std::erase_if(references_, [&](const auto& entry) { return entry.second.table_name == name; });
    temporary_tables_.erase(name);
    tables_.erase(name);
}

table_description database_implementer::get_table_description(std::string_view name) const {
    const auto found = tables_.find(name);
    if (found == tables_.end()) {
        throw std::logic_error("There is not a table with the requested name in the database.");
    }
    return found->second;
}

std::vector<foreign_reference> database_implementer::foreign_references(std::string_view table_name) const {
    std::vector<foreign_reference> found;
    for (auto [entry, end] = references_.equal_range(table_name); entry != end; ++entry) {
        found.push_back(entry->second);
    }
    return found;
}

void database_implementer::begin_transaction(save_policy_t policy, undo_mode undo, lock_mode lock) {
    if (in_transaction()) {
        throw std::logic_error("There is already a transaction opened.  Transactions cannot be nested.");
    }
    check_save_policy(policy);
    auto undoer = undo == undo_mode::logged ? std::make_shared<transaction_undoer>(self_) : nullptr;
    do_begin_transaction(lock);
    ++transaction_number_;
    open_policy_ = policy;
    undoer_ = std::move(undoer);
    last_assigned_id_.reset();
}

qrx::undo_object database_implementer::end_transaction() {
    return qrx::undo_object(commit());
}

void database_implementer::end_transaction_without_undo() {
    commit();
}

std::shared_ptr<transaction_undoer> database_implementer::commit() {
    store_auto_id();
    do_end_transaction();
    leave_transaction();
    return std::move(undoer_);
}

void database_implementer::rollback_transaction() {
    undoer_.reset();
    do_rollback_transaction();
    leave_transaction();
}

void database_implementer::leave_transaction() noexcept {
    open_policy_.reset();
    last_assigned_id_.reset();
}

save_policy_t database_implementer::save_policy() const {
    if (!open_policy_) {
        throw std::logic_error(
            "Attempted to get the save policy for the current transaction, but there is no transaction "
            "open.");
    }
    return *open_policy_;
}

std::shared_ptr<prepared_statement> database_implementer::find_statement(std::string_view sql,
                                                                         bool large_cache) {
    const auto create = [this](std::string_view text) { return create_statement(text); };
    const auto& cached = (large_cache ? large_cache_ : small_cache_).get(sql, create);
    return cached->is_in_use() ? create(sql) : cached;
}

void database_implementer::execute_uncancelled(std::string sql) {
    std::optional<cancel_callback_scope> shield;
    if (has_cancel_callback()) {
        shield.emplace(self_, [] { return qrx::progress_result::proceed; });
    }
    query(self_, std::move(sql)).execute();
}

busy_function database_implementer::busy_callback() const {
    if (!busy_callback_) {
        throw std::logic_error("There is no busy callback method set on this database connection.");
    }
    return *busy_callback_;
}

cancel_function database_implementer::cancel_callback() const {
    throw std::logic_error("There is no callback currently set");
}

}  // namespace dbl
