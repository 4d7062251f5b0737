#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace dbl {

class database_connection_error : public std::logic_error {
public:
    using std::logic_error::logic_error;
    database_connection_error() : logic_error("The connection to the database has already been closed.") {}
};

/// Another connection holds the lock, or SQL was asked for from inside a busy callback.
class database_busy_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class database_corrupt_error : public std::runtime_error {
public:
    database_corrupt_error() : runtime_error("The database file is corrupt.") {}
};

/// A failure of the engine that has no class of its own.
class internal_database_error : public std::runtime_error {
public:
    explicit internal_database_error(const std::string& message, int engine_code = 0)
        : runtime_error(message), engine_code_(engine_code) {}

    int engine_code() const noexcept { return engine_code_; }

private:
    int engine_code_;
};

class prepared_query_expired_error : public std::runtime_error {
public:
    prepared_query_expired_error()
        : runtime_error("A prepared query could not be executed because it needs to be re-prepared.") {}
};

/// A query that must yield a row has yielded none.
class no_results_error : public std::runtime_error {
public:
    explicit no_results_error(const std::string& sql)
        : runtime_error("There were no results for the query:\n" + sql) {}
};

/// A row has more or fewer columns than its query has declared.
class column_count_error : public std::logic_error {
public:
    column_count_error()
        : logic_error(
              "Could not read the result from the sqlite database, because there was an unexpected number of "
              "result entries for this row.") {}
};

/// A statement was stopped, by a callback or by the engine.
class cancel_error : public std::exception {};

/// An update or a delete did not find its row as expected.
class record_changed_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class record_has_foreign_references_error : public std::runtime_error {
public:
    record_has_foreign_references_error()
        : runtime_error(
              "The record could not be removed.  There were existing references to the record in the "
              "database.") {}
};

/// A cell was asked for a type that it neither holds nor converts to.
class bad_entry_data_cast : public std::bad_cast {
public:
    /// Takes a literal.
    explicit bad_entry_data_cast(const char* message) noexcept : message_(message) {}

    const char* what() const noexcept override { return message_; }

private:
    const char* message_;
};

}  // namespace dbl
