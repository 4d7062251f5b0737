/*
 * Exception types of the catalog store. Using a closed connection is a logic_error and the others
 * are runtime_errors, so a handler for one family does not catch the other.
 */
#pragma once

#include <stdexcept>

namespace kest {

class connection_error : public std::logic_error {
public:
    connection_error() : logic_error("The connection to kest has already been closed.") {}
};

// The inherited constructors have no default, so whoever throws this must supply the message.
class file_nonexistant_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class database_corrupt_error : public std::runtime_error {
public:
    database_corrupt_error()
        : runtime_error(
              "The database file could be not opened.  This can happen if the database file is corrupt, "
              "read-only, or not a database") {}
};

class database_version_error : public std::runtime_error {
public:
    database_version_error()
        : runtime_error("The database is not the current version, and cannot be opened") {}
};

/// The stored rows break a rule of the catalog.
class database_state_invalid_error : public std::runtime_error {
public:
    database_state_invalid_error() : runtime_error("The database is in an invalid state.") {}
};

}  // namespace kest
