/*
 * Runs a second process on the same catalog file. By turns, both must see each other's commits and
 * leave ids without gaps; while a transaction is open here, the other must fail to open the file.
 */
#include <cstdlib>
#include <future>

#include "faults/take_turns.h"
#include "fixtures/catalog/catalog_test.h"
#include "fixtures/run_program.h"
#include "support/files.h"

namespace faults {
namespace {

using fixtures::rows;

class TwoWriters : public fixtures::catalog_test {
protected:
    /// True when the other process has ended with success.
    bool run_second_writer(const std::string& mode) const {
        const std::string program = lmg_util::get_module_path(/*full=*/false) + "/second_writer";
        return fixtures::run_program({program, catalog_path(), mode});
    }
};

TEST_F(TwoWriters, NoticeEachOthersCommitsAndNeverShareAnId) {
    const long counter = commit([&] { return add_tag("0").get_id(); });
    const long change_id_before = change_id();

    // Both must run at once, as each waits for the other's count: this one adds the even names,
    // the other the odd ones.
    auto other = std::async(std::launch::async, [&] { return run_second_writer("turns"); });
    EXPECT_TRUE(take_turns(handle(), 0));
    EXPECT_TRUE(other.get());

    rows expected;
    for (int turn = 0; turn < turns; ++turn) {
        // One tag and one commit per turn: turn 0 expects name 0 and both ids one above their
        // start.
        expected.push_back(std::to_string(turn) + "|" + std::to_string(counter + turn + 1) + "|" +
                           std::to_string(change_id_before + turn + 1));
    }
    EXPECT_EQ(sql("SELECT name, id, change_id FROM tag_table WHERE parent_id = " + std::to_string(counter) +
                  " ORDER BY sibling_index"),
              expected);
    EXPECT_EQ(change_id(), change_id_before + turns);
}

TEST_F(TwoWriters, TheOtherGetsTheBusyErrorOnlyWhileOneIsWriting) {
    commit([&] {
        add_tag("kept");
        EXPECT_TRUE(run_second_writer("expect-busy"));
    });
    // The program gives 1 when its open succeeds, hence false.
    EXPECT_FALSE(run_second_writer("expect-busy"));
    EXPECT_EQ(sql("SELECT count(*) FROM tag_table WHERE name = 'kept'"), rows{"1"});
}

}  // namespace
}  // namespace faults
