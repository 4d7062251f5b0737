#include "database/sqlite/sqlite_database.h"

#include <array>

#include "database/sqlite/sqlite_implementer.h"

namespace dbl {

sqlite_database::sqlite_database(const std::string& path, synchronous_mode mode, missing_file missing)
    : sqlite_database(std::make_unique<sqlite_implementer>(path, missing)) {
    const char* const level = mode == synchronous_mode::full     ? "FULL;"
                              : mode == synchronous_mode::normal ? "NORMAL;"
                                                                 : "OFF;";
    query(*this, std::string("PRAGMA synchronous = ") + level).execute();
}

// The base class is set up before the member, so the pointer has not been moved away yet when the
// connection is made from it.
sqlite_database::sqlite_database(std::unique_ptr<sqlite_implementer> implementer)
    : database_connection(implementer->shared_from_this()), implementer_(std::move(implementer)) {}

sqlite_database::~sqlite_database() = default;

void sqlite_database::set_cache_size(int pages) {
    query(*this, "PRAGMA cache_size = " + std::to_string(pages)).execute();
}

// SQLite deletes the existing temporary tables when this setting changes. A value outside the enum
// is ignored.
void sqlite_database::set_temp_store(temp_store kind) {
    constexpr std::array names{"DEFAULT", "FILE", "MEMORY"};
    if (const auto index = static_cast<std::size_t>(kind); index < names.size()) {
        query(*this, std::string("PRAGMA temp_store = ") + names[index]).execute();
    }
}

void sqlite_database::set_progress_interval(int instructions) {
    implementer_->set_progress_interval(instructions);
}

}  // namespace dbl
