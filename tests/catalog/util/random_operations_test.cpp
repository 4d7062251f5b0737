// Thousands of random operations on a real catalog and on a plain model of it, compared after every
// transaction. Other sequences can be tried with --gtest_random_seed=N.

#include <map>

#include "catalog_rules.h"
#include "fixtures/catalog/catalog_test.h"
#include "random_editor.h"

namespace {

using fixtures::ids;
using fixtures::plain_catalog;
using fixtures::rows;

// Used when the test flag for the seed is 0, so that a plain run repeats the same sequence.
constexpr unsigned default_seed = 2008;
// Checked between transactions, so a run can go over it by up to 15 operations.
constexpr int operation_count = 4000;
constexpr std::size_t longest_transaction = 16;

// Runs transactions on the catalog and the model in step, and compares the two after each commit
// or rollback. The dice, the model and the counters live for the whole test.
class RandomOperations : public fixtures::catalog_test {
protected:
    /// A few operations, and then a commit or a rollback.
    void run_transaction() {
        // Serves two ends: it restores the model after a rollback, and it shows what a commit has
        // changed.
        const plain_catalog before = model_;
        std::vector<std::string_view> effective;
        std::string steps;
        bool keep = !chance_.one_in(8);
        {
            // The inner scope closes the transaction before the file is checked. Without the call
            // to end(), its changes are dropped.
            kest::transaction writing(handle());
            writing.begin();
            for (std::size_t left = 1 + chance_.below(longest_transaction); left > 0; --left) {
                const auto& edit = fixtures::random_edits()[chance_.below(fixtures::random_edits().size())];
                const plain_catalog earlier = model_;
                steps.append(edit.name).append("; ");
                ++operations_;
                // A refused call may have written something already, so the transaction stops here
                // and cannot be kept.
                if (!edit.run({handle(), model_, chance_})) {
                    ++happened_["refusal"];
                    keep = false;
                    break;
                }
                // An edit that found nothing to do must not count as tested.
                if (model_ != earlier) {
                    effective.push_back(edit.name);
                }
                read_through_the_cache();
            }
            if (keep) {
                writing.end();
            }
        }

        SCOPED_TRACE("up to operation " + std::to_string(operations_) + ": " + steps +
                     (keep ? "commit" : "rollback"));
        if (keep) {
            // Counted only after the commit, since edits that are rolled back prove nothing about
            // stored results.
            for (const std::string_view name : effective) {
                ++happened_[name];
            }
            expect_stamped(fixtures::changed_between(before, model_));
        } else {
            ++happened_["rollback"];
            model_ = before;
        }
        expect_the_file_to_match();
    }

    /// Also fills the cache with what a rollback or a commit must take out again.
    void read_through_the_cache() const {
        for (const auto& [id, tag] : model_.tags) {
            EXPECT_EQ(kest::get_tag(handle(), id).get_name(), tag.name);
        }
    }

    void expect_stamped(const ids& changed) const {
        ids stamped = stamped_media();
        const ids tags = stamped_tags();
        stamped.insert(stamped.end(), tags.begin(), tags.end());
        // More may be stamped than the model shows as changed, but nothing that changed may be
        // missing.
        EXPECT_THAT(stamped, ::testing::IsSupersetOf(changed));
        for (const long id : tags) {
            EXPECT_EQ(kest::get_tag_base(handle(), id).get_change_id(), change_id());
        }
    }

    // Checks the stored rules, the stored contents and then the names as read through the library.
    void expect_the_file_to_match() const {
        EXPECT_EQ(fixtures::broken_rules(catalog_path()), rows{});
        EXPECT_THAT(fixtures::stored_contents(catalog_path()),
                    ::testing::ContainerEq(fixtures::contents_of(model_)));
        read_through_the_cache();
    }

    const unsigned seed_ = GTEST_FLAG_GET(random_seed) != 0 ? GTEST_FLAG_GET(random_seed) : default_seed;
    // Built from the seed, which must therefore be declared before it.
    fixtures::dice chance_{seed_};
    plain_catalog model_;
    int operations_ = 0;

    /// How often each kind of operation changed something that was committed, and how often the rest
    /// occurred.
    std::map<std::string_view, int> happened_;
};

TEST_F(RandomOperations, KeepTheCatalogEqualToItsModelAndWithinItsRules) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    // The model learns the ids of the starting items, which are enough to lie between the limits
    // for creating and deleting.
    for (const long id : commit([&] { return add_media(20); })) {
        model_.items[id] = {};
    }
    while (operations_ < operation_count) {
        EXPECT_NO_THROW(run_transaction()) << "at operation " << operations_;
        // Stops at the first mismatch, as later operations would build on a model that no longer
        // fits.
        ASSERT_FALSE(HasFailure());
        if (chance_.one_in(12)) {
            reopen();
            ++happened_["reopening"];
        }
    }

    constexpr int often = 10;
    // Guards against a run that passes because some edit hardly ever took effect. A name that was
    // not counted reads as 0 and fails.
    for (const auto& edit : fixtures::random_edits()) {
        EXPECT_GE(happened_[edit.name], often) << edit.name;
    }
    for (const char* event : {"refusal", "rollback", "reopening"}) {
        EXPECT_GE(happened_[event], often) << event;
    }
}

}  // namespace
