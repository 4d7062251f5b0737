#include <sqlite3.h>

#include "faults/sweep.h"

namespace faults {
namespace {

class DiskErrors : public sweep_test {
protected:
    /// `fails` is asked with the number of the write, and that of the first to fail.
    void sweep_with(int code, bool (*fails)(int write, int n)) {
        sweep([&](work& job, int n) {
            const auto writes = std::make_shared<int>(0);
            fault_ = [=] { return fails(++*writes, n) ? code : SQLITE_OK; };
            const bool done = job.attempt();
            return !done         ? outcome::struck_and_failed
                   : *writes < n ? outcome::untouched
                                 : outcome::struck_but_done;
        });
    }
};

TEST_P(DiskErrors, OneFailedWriteLosesNothing) {
    sweep_with(SQLITE_IOERR, [](int write, int n) { return write == n; });
}

TEST_P(DiskErrors, ADiskThatStaysFullLosesNothing) {
    sweep_with(SQLITE_FULL, [](int write, int n) { return write >= n; });
}

INSTANTIATE_TEST_SUITE_P(, DiskErrors, ::testing::ValuesIn(every_work()), name_of);

}  // namespace
}  // namespace faults
