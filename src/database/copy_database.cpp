#include "database/copy_database.h"

#include <algorithm>
#include <stdexcept>

#include "database/errors.h"
#include "database/row_writes.h"
#include "database/transaction.h"

namespace dbl {
namespace {

constexpr int all_done = 1000;
constexpr int counting_done = 100;

using table_registry = database_implementer::table_registry;

void check_schema(const table_registry& tables, const database_implementer& target) {
    for (const auto& [name, description] : tables) {
        if (!target.is_registered(name) ||
            target.get_table_description(name).columns().size() != description.columns().size()) {
            throw std::runtime_error("Can't copy a db if the schemas don't match");
        }
    }
}

}  // namespace

void copy_database(const database_connection& source, const database_connection& target,
                   const progress_callback& progress) {
    const table_registry tables = source.lock().registered_tables();
    check_schema(tables, target.lock());
    const std::string counter_table = source.lock().auto_id_table_description().name();
    report_progress(0, all_done, progress);

    long long total_rows = 0;
    int tables_counted = 0;
    for (const auto& [name, description] : tables) {
        const int done = tables_counted++ * counting_done / static_cast<int>(tables.size());
        total_rows += row_count(source, name, progress, done, all_done);
        if (name != counter_table && row_count(target, name, progress, done, all_done) != 0) {
            throw std::runtime_error("The target database is not empty");
        }
    }

    transaction copying(target);
    copying.begin(save_policy_t::if_unchanged, undo_mode::none, lock_mode::immediate);
    if (target.lock().is_registered(counter_table)) {
        query(target, "DELETE FROM " + counter_table).execute();
    }
    long long rows_done = 0;
    for (const auto& [name, description] : tables) {
        copy_table_rows(source.get_table(name), target.get_table(name), progress, counting_done, all_done,
                        total_rows, rows_done);
    }
    copying.end();
}

void copy_table_rows(const table& source, const table& target, const progress_callback& progress,
                     int progress_start, int progress_end, long long total_rows, long long& rows_done) {
    for (const query_row& row : select_from(source)) {
        if (rows_done % 100 != 0) {
            // The source is not locked, so it may have grown since it was counted.
            const long long share =
                (progress_end - progress_start) * rows_done / std::max(total_rows, rows_done);
            report_progress(progress_start + static_cast<int>(share), progress_end, progress);
        }
        insert(target, row.values(), nullptr, id_source::keep);
        ++rows_done;
    }
}

long long row_count(const database_connection& connection, const std::string& table_name,
                    const progress_callback& progress, int done, int total) {
    const query count =
        select_value(connection, "SELECT COUNT(*) FROM " + table_name, column_type::of<long long>());
    return run_with_progress(count, progress, done, total)[0].get_longlong();
}

void report_progress(int done, int total, const progress_callback& progress) {
    if (progress(done, total) == qrx::progress_result::stop) {
        throw cancel_error();
    }
}

query_row run_with_progress(const query& query, const progress_callback& progress, int done, int total) {
    return query.single_row(std::make_shared<cancel_function>([=] { return progress(done, total); }));
}

}  // namespace dbl
