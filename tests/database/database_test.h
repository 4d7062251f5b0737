#pragma once

#include <optional>
#include <string>

#include "database/database_implementer.h"
#include "database/errors.h"
#include "database/record.h"
#include "database/sqlite/sqlite_database.h"
#include "database/transaction.h"
#include "fixtures/sandbox.h"
#include "fixtures/sql.h"
#include "fixtures/throws.h"

namespace fixtures {

inline dbl::table_description describe_albums() {
    dbl::table_description albums("album");
    albums.add_column({"name", dbl::column_type::of<std::string>(32)});
    albums.add_column({"rating", dbl::column_type::of<double>()});
    return albums;
}

/// A table whose column "owner" points at the id of another.
inline dbl::table_description describe_owned(std::string_view name, const dbl::table_description& owner) {
    dbl::table_description owned(name);
    owned.add_column({"owner", {owner, owner.column("id"), dbl::foreign_key_option::none}});
    return owned;
}

/// A transaction that is begun at once.
struct open_transaction : dbl::transaction {
    explicit open_transaction(const dbl::database_connection& database,
                              dbl::undo_mode undo = dbl::undo_mode::none,
                              dbl::save_policy_t policy = dbl::save_policy_t::by_key)
        : transaction(database) {
        begin(policy, undo, dbl::lock_mode::immediate);
    }
};

/// A test with a new database file that holds the empty table "album".
class database_test : public ::testing::Test {
protected:
    std::string path() const { return sandbox_.path("test.db"); }
    dbl::sqlite_database& database() { return *database_; }
    void close() { database_.reset(); }

    void execute(const std::string& statement) { dbl::query(database(), statement).execute(); }

    template <class T = long>
    dbl::query select(const std::string& statement) {
        return dbl::select_value(database(), statement, dbl::column_type::of<T>());
    }

    /// What has been committed, as another program sees it.
    rows sql(const std::string& statements) const { return run_sql(path(), statements); }
    rows stored_albums() const { return sql("SELECT * FROM album"); }

    /// Needs an open transaction.
    dbl::record add_album(dbl::entry_data name, dbl::entry_data rating = {}) {
        dbl::record album(albums_, {{}, std::move(name), std::move(rating)}, false);
        album.save();
        return album;
    }

    sandbox sandbox_;
    std::optional<dbl::sqlite_database> database_{std::in_place, path(), dbl::synchronous_mode::off};
    dbl::table albums_ = database_->create_table(describe_albums());
};

}  // namespace fixtures
