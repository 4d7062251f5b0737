#pragma once

#include <memory>
#include <string_view>

#include "database/prepared_statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dbl::sqlite_util {

class statement final : public prepared_statement {
public:
    /// Prepares the first statement of the text. Throws std::logic_error when the text holds none.
    statement(sqlite3* connection, std::string_view sql);

    bool is_valid() const noexcept override { return handle_ != nullptr; }

    /// Throws once the statement has been finalized.
    sqlite3_stmt* handle() const;

    /// Ends the statement ahead of its destruction, and returns the engine's result.
    int finalize();

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
    bool expired_ = false;
};

}  // namespace dbl::sqlite_util
