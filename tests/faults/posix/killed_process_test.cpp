/*
 * Runs every job in a forked child that kills itself at the nth call of fault_, so that no
 * destructor or rollback gets to run before the parent reports the outcome.
 */
#include <csignal>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "faults/sweep.h"

namespace faults {
namespace {

using KilledProcess = sweep_test;

TEST_P(KilledProcess, LosesNothing) {
    sweep([this](work& job, int n) {
        const pid_t child = ::fork();
        if (child == 0) {
            fault_ = [&n] { return --n == 0 ? std::raise(SIGKILL) : SQLITE_OK; };
            ::_exit(job.attempt() ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        // Status 0 means that the job finished before its nth call.
        EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
        return status == 0 ? outcome::untouched : outcome::struck_and_failed;
    });
}

INSTANTIATE_TEST_SUITE_P(, KilledProcess, ::testing::ValuesIn(every_work()), name_of);

}  // namespace
}  // namespace faults
