#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/sandbox.h"
#include "fixtures/sql.h"

namespace faults {

/// A piece of work on a catalog file that is struck at each of its writes in turn.
class work {
public:
    virtual ~work() = default;

    /// Makes the file as it is before the work.
    virtual void prepare() = 0;

    /// True when the work was reported as done. It may leave its connection open for the next attempt.
    virtual bool attempt() = 0;
    virtual void close() {}

    /// Checks that a failed attempt has left every transaction whole or not at all.
    virtual void check_remains() = 0;

    /// The tables and rows of the file, without what tells one commit from another: times and change ids.
    virtual fixtures::rows contents() const;
    fixtures::rows sql(const std::string& statements) const { return fixtures::run_sql(path, statements); }

    fixtures::sandbox sandbox;
    const std::string path = sandbox.path("catalog.lmg7db");
};

struct work_kind {
    const char* name;
    std::unique_ptr<work> (*make)();
};

/// Saving a selection, a transaction that adds and stacks media, and the upgrade from version 7.
std::vector<work_kind> every_work();

enum class outcome { untouched, struck_but_done, struck_and_failed };

/// Attempts the work with a fault at its Nth write or sync.
using strike = std::function<outcome(work&, int n)>;

class sweep_test : public ::testing::TestWithParam<work_kind> {
protected:
    /// For N = 1, 2, 3 ... until the work gets through untouched: strikes, checks the file, and tries again.
    void sweep(const strike& attempt_with_fault);

    /// Called ahead of every write and sync; gives its result code.
    std::function<int()> fault_;
};

inline std::string name_of(const ::testing::TestParamInfo<work_kind>& info) {
    return info.param.name;
}

}  // namespace faults
