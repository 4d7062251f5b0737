// The other process of two_writers_test.cpp: second_writer CATALOG_FILE turns|expect-busy

#include <optional>
#include <string_view>

#include "faults/take_turns.h"

// Exits with 0 when what its mode expects came true: for "turns", that the catalog opened and
// writer 1 counted to the end; otherwise, that opening it threw the busy error.
int main(int /*count*/, char** arguments) {
    std::optional<kest::connection> catalog;
    const auto open = [&] {
        return catalog.emplace(kest::open_mode::must_exist, arguments[1]).handle() != nullptr;
    };
    if (arguments[2] == std::string_view("turns")) {
        return faults::keep_trying(open) && faults::take_turns(catalog->handle(), 1) ? 0 : 1;
    }
    try {
        open();
        return 1;
    } catch (const dbl::database_busy_error&) {
        return 0;
    }
}
