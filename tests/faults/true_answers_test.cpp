/*
 * Gives each session call to the sweep together with a function that returns what the call left
 * behind, while the disk fails the reads or the locks that the sweep picks. The last test fails
 * nothing and counts locks instead.
 */
#include <sqlite3.h>

#include "faults/answer_sweep.h"
#include "faults/faulty_disk.h"
#include "sync_front/session.h"

namespace faults {
namespace {

class TrueAnswers : public answer_sweep_test, public ::testing::WithParamInterface<operation> {
protected:
    // Declared ahead of session_, so that the disk is in place before the session is made and
    // outlives it.
    const faulty_disk disk_{[](operation kind) {
        const int failure = kind == operation::read ? SQLITE_IOERR_READ : SQLITE_BUSY;
        // The kind is compared first, so operations of other kinds never reach is_next_to_fail().
        return kind == GetParam() && is_next_to_fail() ? failure : SQLITE_OK;
    }};
    KOVA::session session_;
};

TEST_P(TrueAnswers, TheListingIsRightOrFails) {
    std::string xml;
    // The exchange leaves xml empty, so text from one call cannot pass for the answer of the next.
    sweep([&] { return session_.list_albums(folder_, xml, xml); },
          [&](KOVA::error_code) { return std::exchange(xml, {}); });
}

TEST_P(TrueAnswers, TheSelectionIsAppliedOrFails) {
    const std::string selection =
        "<all><t localid='" + std::to_string(album_) +
        "' b='' c='' d='' e='0' f='' g=''/><t localid='' b='o1' c='' d='New' e='1' f='' g=''/></all>";
    sweep([&] { return session_.save_selection(selection, "<syncon/>", "guest"); },
          [&](KOVA::error_code) {
              const auto links = std::exchange(tandry::stand_in::current().tags, {});
              return std::to_string(links.size()) +
                     ::testing::PrintToString(
                         sql("SELECT * FROM tag_table; SELECT * FROM tag_to_metadata_table;"
                             "SELECT * FROM metadata_integer_table"));
          });
}

TEST_P(TrueAnswers, TheConflictXmlIsRightOrFails) {
    sweep_conflict_xml();
}

INSTANTIATE_TEST_SUITE_P(, TrueAnswers, ::testing::Values(operation::read, operation::lock),
                         [](const auto& info) { return info.param == operation::read ? "Read" : "Lock"; });

using OneLook = answer_sweep_test;

TEST_F(OneLook, TakesNoMoreLocksForMoreAlbumsOrIdsAndHoldsNoneWhileTheSyncLibraryRuns) {
    const auto count_locks = [&] {
        int locks = 0;
        const faulty_disk disk([&](operation kind) {
            locks += kind == operation::lock ? 1 : 0;
            return SQLITE_OK;
        });
        std::string xml;
        EXPECT_EQ(KOVA::session().list_albums(folder_, xml, xml), KOVA::no_error);
        EXPECT_EQ(KOVA::write_conflict_xml(versioned_, versioned_, folder_, xml), KOVA::no_error);
        return locks;
    };
    const int locks_for_one = count_locks();
    commit([&] { add_album(); });
    // A lock taken per album or per id would now raise the count.
    versioned_.push_back(versioned_.front());
    EXPECT_EQ(count_locks(), locks_for_one);

    // BEGIN EXCLUSIVE asks for the file to itself, so a lock still held during the call gets in
    // its way.
    tandry::stand_in::current().on_call = [&](std::string_view) { sql("BEGIN EXCLUSIVE; END"); };
    count_locks();
    // The hook refers to this fixture and must not stay behind.
    tandry::stand_in::current() = {};
}

}  // namespace
}  // namespace faults
