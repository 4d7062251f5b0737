#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalog/model/stacks.h"
#include "catalog/util/builtin_tags.h"
#include "catalog/util/metadata.h"
#include "catalog/util/tag_kinds.h"
#include "fixtures/catalog/catalog_test.h"
#include "sync_front/conflict_xml.h"
#include "sync_front/guarded.h"
#include "tandry/stand_in.h"

namespace faults {

/// How many more operations it takes to reach the one that fails; 0 when none is to fail.
inline int operations_to_fault = 0;

inline bool is_next_to_fail() {
    return operations_to_fault > 0 && --operations_to_fault == 0;
}

/// Holds an export to its word. The sync catalog has a version stack, and in it and on an album every kind of
/// value that an export reads.
class answer_sweep_test : public fixtures::catalog_test {
protected:
    answer_sweep_test() {
        commit([&] {
            using enum kest::metadata_type;
            const fixtures::ids media = add_media(2);
            kest::create_version(handle(), media[1], media[0]);
            kest_util::create_media(handle(), "lmg:FileDate", date_time_type, media[1],
                                    boost::posix_time::ptime(boost::gregorian::date(2008, 3, 5)));
            for (const char* identifier : {"lmg:FileSize", "tiff:ImageWidth", "tiff:ImageHeight"}) {
                kest_util::create_media(handle(), identifier, integer_type, media[1], 7);
            }
            versioned_ = {static_cast<int>(media[0])};
            album_ = add_album();
            kest_util::set_tag_metadata(handle(), "sync:TagSyncStatus", integer_type, album_, 1);
        });
        tandry::stand_in::current() = {.sync_catalog = folder_};
    }

    /// How many operations ask is_next_to_fail during the work, none of which fails.
    static int operations_of(const std::function<void()>& work) {
        constexpr int unreachable = std::numeric_limits<int>::max();
        operations_to_fault = unreachable;
        work();
        return unreachable - std::exchange(operations_to_fault, 0);
    }

    /// Needs an open transaction.
    long add_album() const {
        const auto albums = kest_util::create_or_load_ns(handle(), kest_util::collection_ns);
        return kest::create_tag_in_namespace(albums, "Alps", kest_util::collection_tag_type()).get_id();
    }

    /// For N = 1, 2, 3 ... until the call gets through untouched: makes it on the catalog as it is now, with
    /// a fault at the Nth operation that asks is_next_to_fail. `answer` tells what the call has brought
    /// about.
    void sweep(const std::function<KOVA::error_code()>& call,
               const std::function<std::string(KOVA::error_code)>& answer) {
        close();
        const std::string file = fixtures::read_file(catalog_path());
        ASSERT_EQ(call(), KOVA::no_error);
        const std::string truth = answer(KOVA::no_error);

        // At most so many come before the catalog is open: those of the call where it finds no catalog, and
        // those of opening it.
        std::filesystem::remove(catalog_path());
        KOVA::error_code without_catalog = KOVA::no_error;
        int opening = operations_of([&] { without_catalog = KOVA::guarded(call, KOVA::unknown_error); });
        fixtures::write_file(catalog_path(), file);
        answer(without_catalog);
        opening += operations_of(
            [&] { const kest::connection catalog(kest::open_mode::must_exist, catalog_path()); });

        int failures_after_opening = 0;
        for (int n = 1, unspent = 0; unspent == 0; ++n) {
            fixtures::write_file(catalog_path(), file);
            operations_to_fault = n;
            const KOVA::error_code result = KOVA::guarded(call, KOVA::unknown_error);
            unspent = std::exchange(operations_to_fault, 0);
            const std::string given = answer(result);
            ASSERT_TRUE(result == KOVA::no_error ? given == truth : unspent == 0)
                << "result " << result << " at operation " << n << ": " << given;
            failures_after_opening += n > opening && result != KOVA::no_error ? 1 : 0;
        }
        EXPECT_GT(failures_after_opening, 0);
    }

    void sweep_conflict_xml() {
        std::string xml;
        sweep([&] { return KOVA::write_conflict_xml(versioned_, versioned_, folder_, xml); },
              [&](KOVA::error_code result) {
                  EXPECT_EQ(xml == "<ManualConflictResolution><Conflicts>", result != KOVA::no_error) << xml;
                  return xml;
              });
    }

    const std::string folder_ = sandbox_.folder();
    std::vector<int> versioned_;
    long album_ = 0;
};

}  // namespace faults
