#include "fuzzing.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "catalog/model/connection.h"
#include "fixtures/sql.h"
#include "tandry/stand_in.h"

namespace fuzz {

void require(bool promise, const char* what) {
    if (!promise) {
        throw std::logic_error(what);
    }
}

playground::playground() {
    known =
        bench::fill_sample_catalog(kest::connection(kest::open_mode::create_if_missing, file).handle(), 50);
    // Small pages leave little empty space in which damage would go unnoticed.
    fixtures::run_sql(file, "PRAGMA page_size = 512; VACUUM");
    bytes = fixtures::read_file(file);
    tandry::stand_in::current().sync_catalog = sandbox.folder();
}

playground& ground() {
    static playground the_one;
    return the_one;
}

}  // namespace fuzz

/// Puts the target's first inputs into the corpus folder, when the last argument is one.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::string corpus = (*arguments)[*count - 1];
    int number = 0;
    for (const std::string& input : fuzz::start()) {
        if (std::filesystem::is_directory(corpus)) {
            fixtures::write_file(corpus + "/start-" + std::to_string(++number), input);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::try_input({reinterpret_cast<const char*>(data), size});
    return 0;
}
