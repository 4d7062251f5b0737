/*
 * Tests a copy-on-write handle: copies share one body, and writing through a shared handle first
 * gives it a copy of its own. Each watched value holds a reference to the fixture's callback, so
 * the use count of that pointer tells how many values live, and the callback lets a test interfere
 * in the middle of a copy.
 */
#include "support/cow_ptr.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using dbl::cow_ptr;

/// A value whose living copies can be counted, and that calls back whenever it is copied.
struct watched {
    // A value made without a callback is not counted and must not be copied, since copying calls
    // through the pointer.
    explicit watched(std::shared_ptr<std::function<void()>> callback = nullptr)
        : on_copy(std::move(callback)) {}
    // Moving hands the reference on, so neither the count nor the callback notices.
    watched(watched&&) = default;
    watched(const watched& other) : on_copy(other.on_copy) { (*on_copy)(); }

    std::shared_ptr<std::function<void()>> on_copy;
};

class CowPtr : public ::testing::Test {
protected:
    // One reference is the fixture's own: a use count of 3 means two values.
    long living_values() const { return on_copy.use_count() - 1; }

    const std::shared_ptr<std::function<void()>> on_copy = std::make_shared<std::function<void()>>([] {});
};

TEST_F(CowPtr, CopiesShareTheValueUntilOneOfThemWrites) {
    cow_ptr<std::string> first("one");
    cow_ptr<std::string> second = first;
    const std::string* const shared = &*first;
    EXPECT_EQ(&*second, shared);

    second.write() += " more";

    EXPECT_EQ(*first, "one");
    EXPECT_EQ(*second, "one more");
    EXPECT_EQ(&first.write(), shared) << "a sole owner writes in place";
}

TEST_F(CowPtr, AHandleWithoutABodyReadsAsAnEmptyValueThatWritingLeavesAlone) {
    cow_ptr<std::string> written;
    written.write() = "text";

    EXPECT_EQ(*written, "text");
    EXPECT_EQ(*cow_ptr<std::string>(), "");
}

TEST_F(CowPtr, TheLastHandleOutDeletesTheBody) {
    std::vector<cow_ptr<watched>> handles(3, cow_ptr(watched(on_copy)));
    // Assigning a handle to itself, or to another one of the same body, must not release the body
    // early.
    handles[0] = handles[0];
    handles[1] = handles[2];
    handles.resize(1);
    EXPECT_EQ(living_values(), 1);

    handles[0] = {};
    EXPECT_EQ(living_values(), 0);
}

TEST_F(CowPtr, AWriterDeletesTheOldBodyWhenItsOtherUserLeftMeanwhile) {
    cow_ptr writer{watched(on_copy)};
    // The callback drops this second handle while write() is copying, which leaves the writer as
    // last owner of the old body.
    std::optional other = writer;
    *on_copy = [&] { other.reset(); };

    writer.write();

    EXPECT_FALSE(other);
    EXPECT_EQ(living_values(), 1);
}

TEST_F(CowPtr, AFailedCopyLeavesTheHandleSharing) {
    const cow_ptr first{watched(on_copy)};
    cow_ptr second = first;
    *on_copy = [] { throw std::bad_alloc(); };

    // The copy has to succeed before the handle lets go of the shared body.
    EXPECT_THROW(second.write(), std::bad_alloc);
    EXPECT_EQ(&*second, &*first);
}

TEST_F(CowPtr, ThreadsMayShareOneBody) {
    {
        const cow_ptr shared{watched(on_copy)};
        // Both threads raise and lower the same reference count; a lost update would show in the
        // living values.
        const auto churn = [&] { std::vector(100'000, shared).back().write(); };
        std::thread other(churn);
        churn();
        other.join();
        EXPECT_EQ(living_values(), 1);
    }
    EXPECT_EQ(living_values(), 0);
}

}  // namespace
