#include "database/sqlite/sqlite_implementer.h"

#include <sqlite3.h>

#include "database/errors.h"
#include "database/sqlite/cells.h"
#include "database/sqlite/sqlite_result.h"
#include "database/sqlite/statement.h"
#include "support/platform/file_system.h"
#include "support/platform/files.h"
#include "support/timer.h"

namespace dbl {
namespace {

constexpr int most_busy_tries = 10000;

/// A connection is used by one thread at a time, so the engine need not lock it for every call. The engine's
/// own open refuses a file that must exist, as another program may take it away after anyone has looked.
int open_flags(missing_file missing) {
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
           (missing == missing_file::created ? SQLITE_OPEN_CREATE : 0);
}

/// Whether the engine has opened the regular file that was looked at, and not what another program has put at
/// the path since. Where the engine gives its handle out, the handle tells. Elsewhere the path must still
/// lead to that file, and the engine's file must be the one at the path; as those are two looks, between
/// which the path may change again, the engine's file must also have a size where that file had one: a device
/// or a pipe has none.
bool has_opened(sqlite3* engine, std::string_view path, const platform::file_look& looked_at) {
    void* handle = nullptr;
    if (sqlite3_file_control(engine, "main", SQLITE_FCNTL_WIN32_GET_HANDLE, &handle) == SQLITE_OK) {
        return platform::look_at_open_file(reinterpret_cast<std::intptr_t>(handle)).finds_again(looked_at);
    }
    int moved = 1;
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    return platform::look_at(path).finds_again(looked_at) &&
           sqlite3_file_control(engine, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved == 0 &&
           sqlite3_file_control(engine, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
           file->pMethods->xFileSize(file, &size) == SQLITE_OK && (size > 0 || looked_at.size == 0);
}

/// Whether a journal that the engine finds beside the file is one that it may read: it would wait on a pipe.
bool may_read_journal(sqlite3* engine) {
    return platform::look_at(sqlite3_filename_journal(sqlite3_db_filename(engine, "main"))).found !=
           platform::file_look::kind::other;
}

/// The name that reaches the file itself. Where its build or its host lets it, SQLite reads a name that
/// begins with "file:" as a URI, whatever the flags say; only a relative path can begin so.
std::string file_name(std::string path) {
    return path.starts_with("file:") ? "./" + path : path;
}

}  // namespace

// With sqlite3_close_v2, a result that outlives us keeps the engine's memory until it is gone, and no longer.
// The engine would take a device for an empty file and write into it, and wait on a pipe that it may only
// read.
sqlite_implementer::sqlite_implementer(const std::string& path, missing_file missing)
    : engine_(nullptr, sqlite3_close_v2) {
    const auto native_path = platform::native_path(path);
    const auto looked_at = native_path ? platform::look_at(path) : platform::file_look{};
    sqlite3* handle = nullptr;
    int code = looked_at.found != platform::file_look::kind::other
                   ? sqlite3_open_v2(file_name(*native_path).c_str(), &handle, open_flags(missing), nullptr)
                   : SQLITE_CANTOPEN;
    engine_.reset(handle);
    if (code == SQLITE_OK && !(has_opened(handle, path, looked_at) && may_read_journal(handle))) {
        code = SQLITE_CANTOPEN;
    }
    if (code != SQLITE_OK) {
        const char* const reason = handle != nullptr && sqlite3_errcode(handle) == code
                                       ? sqlite3_errmsg(handle)
                                       : sqlite3_errstr(code);
        throw internal_database_error(std::string("The following sqlite error was encountered: ") + reason,
                                      code);
    }
    sqlite3_busy_handler(handle, busy_handler, this);
}

sqlite_implementer::~sqlite_implementer() {
    disconnect();
    sqlite3* const engine = engine_.get();
    sqlite3_busy_handler(engine, nullptr, nullptr);
    sqlite3_progress_handler(engine, 0, nullptr, nullptr);

    // The locks must go now, even if a result is still out there.
    for (auto* left = sqlite3_next_stmt(engine, nullptr); left != nullptr;
         left = sqlite3_next_stmt(engine, left)) {
        sqlite3_reset(left);
    }
    if (sqlite3_get_autocommit(engine) == 0) {
        sqlite3_exec(engine, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

bool sqlite_implementer::table_exists(std::string_view name) {
    return select_value(shared_from_this(),
                        "SELECT name FROM sqlite_master WHERE type='table' AND name = :name",
                        column_type::of<std::string>(255))
        .bind(":name", name)
        .has_rows();
}

std::string sqlite_implementer::sql_type(const column_description& column) const {
    const column_type& type = column.type();
    if (type.is<auto_id>() || type.is<long>() || type.is<long long>() || type.is<bool>()) {
        return "INTEGER";
    }
    if (type.is<double>()) {
        return "NUMERIC";
    }
    if (type.is<std::string>() || type.is<boost::posix_time::ptime>()) {
        return "TEXT";
    }
    return type.is<blob>() ? "BLOB" : database_implementer::sql_type(column);
}

std::shared_ptr<prepared_statement> sqlite_implementer::create_statement(std::string_view sql) {
    return std::make_shared<sqlite_util::statement>(engine_.get(), sql);
}

std::shared_ptr<sqlite_result> sqlite_implementer::start(const query& query,
                                                         const cancel_function_ptr& cancel) {
    auto result =
        std::make_shared<sqlite_result>(find_statement(query.sql(), query.large_cache), query, cancel);
    if (engine_has_rolled_back() && sqlite3_stmt_readonly(result->handle()) == 0) {
        // It would commit on its own, as the remnant of a transaction that is lost.
        throw internal_database_error("The database has rolled the open transaction back after an error.");
    }
    return result;
}

query_iterator sqlite_implementer::run_query(const query& query, const cancel_function_ptr& cancel) {
    const nub::timer timer(query.sql());
    auto result = start(query, cancel);
    result->bind(query);
    result->advance();
    return query_iterator(std::move(result));
}

void sqlite_implementer::read_ids(const query& query, std::vector<int>& ids) {
    const auto result = start(query, nullptr);
    result->bind(query);
    while (result->step()) {
        ids.push_back(entry_data(sqlite3_column_int64(result->handle(), 0)).get_int());
    }
}

void sqlite_implementer::execute_for_each_id(const query& query, const std::vector<int>& ids) {
    const auto result = start(query, nullptr);
    for (const int id : ids) {
        sqlite3_reset(result->handle());
        sqlite_util::bind_value(result->handle(), id, 1);
        result->step();
    }
}

int sqlite_implementer::changes() const {
    return sqlite3_changes(engine_.get());
}

/// SQLite gives a transaction up by itself after a full disk, an I/O error or an interrupted write.
bool sqlite_implementer::engine_has_rolled_back() const noexcept {
    return in_transaction() && sqlite3_get_autocommit(engine_.get()) != 0;
}

// None of these three is ever cancelled: SQLite may report an interrupt after the statement has had its
// effect.

void sqlite_implementer::do_begin_transaction(lock_mode lock) {
    execute_uncancelled(lock == lock_mode::immediate ? "BEGIN IMMEDIATE TRANSACTION" : "BEGIN TRANSACTION");
}

void sqlite_implementer::do_end_transaction() {
    const nub::timer timer("dbl::sqlite_implementer::do_end_transaction");
    execute_uncancelled("END TRANSACTION");
}

void sqlite_implementer::do_rollback_transaction() {
    if (!engine_has_rolled_back()) {
        execute_uncancelled("ROLLBACK TRANSACTION");
    }
}

cancel_function sqlite_implementer::cancel_callback() const {
    return has_cancel_callback() ? cancel_callbacks_.rbegin()->second
                                 : database_implementer::cancel_callback();
}

long long sqlite_implementer::push_cancel_callback(cancel_function callback) {
    cancel_callbacks_.emplace(++last_ticket_, std::move(callback));
    if (cancel_callbacks_.size() == 1) {
        sqlite3_progress_handler(engine_.get(), progress_interval_, progress_handler, this);
    }
    return last_ticket_;
}

void sqlite_implementer::pop_cancel_callback() noexcept {
    if (has_cancel_callback()) {
        remove_cancel_callback(cancel_callbacks_.rbegin()->first);
    }
}

void sqlite_implementer::remove_cancel_callback(long long ticket) noexcept {
    cancel_callbacks_.erase(ticket);
    if (!has_cancel_callback()) {
        sqlite3_progress_handler(engine_.get(), progress_interval_, nullptr, nullptr);
    }
}

// No exception may pass through SQLite, so both handlers take one for "stop".

int sqlite_implementer::busy_handler(void* self, int tries) noexcept {
    auto& database = *static_cast<sqlite_implementer*>(self);
    if (tries > most_busy_tries || !database.has_busy_callback()) {
        return 0;
    }
    try {
        const busy_flag_scope busy(database);
        return database.busy_callback()(tries) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int sqlite_implementer::progress_handler(void* self) noexcept {
    try {
        const cancel_function callback = static_cast<sqlite_implementer*>(self)->cancel_callback();
        return callback() == qrx::progress_result::proceed ? SQLITE_OK : SQLITE_ABORT;
    } catch (...) {
        return SQLITE_ABORT;
    }
}

}  // namespace dbl
