/*
 * Does a piece of work once without faults to learn the right end state, then again and again from
 * the same starting bytes with a fault at write 1, 2, 3 and so on, until one attempt goes
 * untouched.
 */
#include "faults/sweep.h"

#include <sqlite3.h>

#include "faults/faulty_disk.h"

namespace faults {

using fixtures::rows;

rows work::contents() const {
    std::string selects = "SELECT name, sql FROM sqlite_master ORDER BY name;";
    // SQL that writes SQL: a table t with columns a, b and change_id gives "SELECT a,b FROM t;".
    for (const std::string& select :
         sql("SELECT 'SELECT ' || group_concat(c.name) || ' FROM ' || t.name || ';' "
             "FROM sqlite_master t, pragma_table_info(t.name) c "
             "WHERE t.type = 'table' AND c.name NOT IN ('change_id', 'change_date_time') "
             "GROUP BY t.name ORDER BY t.name")) {
        selects += select;
    }
    return sql(selects);
}

void sweep_test::sweep(const strike& attempt_with_fault) {
    const faulty_disk disk(
        [this](operation kind) { return kind == operation::write && fault_ ? fault_() : SQLITE_OK; });
    const std::unique_ptr<work> job = GetParam().make();
    job->prepare();
    const std::string file_before = fixtures::read_file(job->path);
    const rows before = job->contents();
    ASSERT_TRUE(job->attempt());
    const rows after = job->contents();
    ASSERT_NE(after, before);

    int failures = 0;
    for (int n = 1; !HasFailure(); ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        job->close();
        fixtures::write_file(job->path, file_before);
        const outcome result = attempt_with_fault(*job, n);
        // Cleared so that the retry below meets no fault.
        fault_ = nullptr;
        ASSERT_EQ(job->sql("PRAGMA integrity_check"), rows{"ok"});
        if (result == outcome::struck_and_failed) {
            ++failures;
            job->check_remains();
            ASSERT_TRUE(job->attempt());
        }
        // An attempt that was struck but reported as done gets no retry, so it must have written
        // everything.
        ASSERT_EQ(job->contents(), after);
        if (result == outcome::untouched) {
            break;
        }
    }
    // Guards against a sweep whose faults hardly ever strike.
    EXPECT_GT(failures, 20);
}

}  // namespace faults
