// The input is the text of a saved search, which is read, written again, built and run.

#include "catalog/model/cancel_callback_scope.h"
#include "catalog/model/connection.h"
#include "catalog/store/id_table.h"
#include "database/errors.h"
#include "fuzzing.h"
#include "search/registration.h"
#include "search/registry.h"
#include "searches.h"

namespace {

// The order of the members matters: the id table is built through the catalog's handle and must be
// destroyed before the catalog closes.
struct open_ground {
    kest::connection catalog{kest::open_mode::must_exist, fuzz::ground().file};
    kest::id_table candidates{catalog.handle(), fuzz::ground().known.media};
};

const open_ground& on() {
    // Opened on first use and kept for the whole run, so the inputs share one connection and one
    // candidate table.
    static const open_ground the_one;
    return the_one;
}

/// Any error of the engine is a finding; a search that is only long is stopped.
void run(const kest::query_t& query) {
    // Counts afresh for each query. The callback lets 9,999 calls proceed and stops the statement
    // at the 10,000th.
    int patience = 10'000;
    const kest::cancel_callback_scope limit(on().catalog.handle(), [&] {
        return --patience > 0 ? qrx::progress_result::proceed : qrx::progress_result::stop;
    });
    // Only the cancellation is caught; any other exception leaves `try_input` and is reported.
    try {
        query.ids();
    } catch (const dbl::cancel_error&) {
    }
}

}  // namespace

std::vector<std::string> fuzz::start() {
    // Must come before any input is tried, because `try_input` looks up the implementer by the
    // criteria's type.
    kest_util::register_search_types(0);
    std::vector<std::string> texts;
    for (const bench::search_case& each : bench::every_search(on().catalog.handle(), ground().known)) {
        texts.push_back(kest_util::serialize_search_criteria(each.criteria));
    }
    return texts;
}

void fuzz::try_input(std::string_view input) {
    kest_util::search_criteria criteria;
    if (!succeeds([&] { kest_util::deserialize_search_criteria(criteria, std::string(input), 0); })) {
        // Type 1 is what criteria that were never filled in must still have.
        require(criteria.type() == 1, "damaged text leaves the target alone");
        return;
    }
    const std::string saved = kest_util::serialize_search_criteria(criteria);
    kest_util::search_criteria again;
    // The result is the number of characters consumed. This call is not wrapped in `succeeds`:
    // text that the program wrote itself has to be readable.
    require(kest_util::deserialize_search_criteria(again, saved, 0) == saved.size(),
            "what is saved is read whole");

    const kest_util::search_implementer implementer = kest_util::find_search_implementer(criteria.type());
    for (const auto& build : {implementer.make_query, implementer.make_query_alt}) {
        kest::query_t query;
        // A builder may refuse odd criteria, which leaves the query empty and skips the run. Once
        // there is SQL, it has to work.
        succeeds([&] { query = build(on().catalog.handle(), criteria, on().candidates.get_name()); });
        if (!query.sql().empty()) {
            run(query);
        }
    }
}
