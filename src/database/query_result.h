#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

#include "database/entry_data.h"
#include "database/prepared_statement.h"

namespace dbl {

/// The cursor of a running statement, which counts as in use for as long as the cursor lives.
class sql_result_t {
public:
    explicit sql_result_t(std::shared_ptr<prepared_statement> statement) : statement_(std::move(statement)) {
        statement_->in_use_ = true;
    }

    sql_result_t(const sql_result_t&) = delete;
    sql_result_t& operator=(const sql_result_t&) = delete;
    virtual ~sql_result_t() { statement_->in_use_ = false; }

    /// Throws std::logic_error for a name that the result lacks.
    virtual int column_index(std::string_view name) = 0;
    virtual const cell_list& row() const = 0;

    /// Throws std::logic_error at the end.
    virtual void advance() = 0;
    virtual bool at_end() const = 0;

protected:
    prepared_statement& statement() const noexcept { return *statement_; }

private:
    std::shared_ptr<prepared_statement> statement_;
};

/// The current row of a result. It keeps the statement running, so do not hold it longer than needed.
class query_row {
public:
    query_row() = default;
    explicit query_row(std::shared_ptr<sql_result_t> result) : result_(std::move(result)) {}

    const cell_list& values() const { return result_->row(); }

    /// Throws std::out_of_range for a position past the row.
    const entry_data& operator[](std::size_t position) const { return values().at(position); }
    const entry_data& operator[](std::string_view name) const { return (*this)[result_->column_index(name)]; }

private:
    friend class query_iterator;

    std::shared_ptr<sql_result_t> result_;
};

/// Walks a result once; copies move together. A default iterator is the end.
class query_iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = query_row;
    using difference_type = std::ptrdiff_t;
    using pointer = const query_row*;
    using reference = const query_row&;

    query_iterator() = default;
    explicit query_iterator(std::shared_ptr<sql_result_t> result) : row_(std::move(result)) {}

    reference operator*() const noexcept { return row_; }
    pointer operator->() const noexcept { return &row_; }

    query_iterator& operator++() {
        row_.result_->advance();
        return *this;
    }

    bool operator==(const query_iterator& other) const {
        const sql_result_t* mine = row_.result_.get();
        const sql_result_t* theirs = other.row_.result_.get();
        return mine == theirs || (theirs == nullptr && mine->at_end()) ||
               (mine == nullptr && theirs->at_end());
    }

private:
    query_row row_;
};

/// Walks the first column of a result as ids.
class id_iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = long;
    using difference_type = std::ptrdiff_t;
    using pointer = const long*;
    using reference = const long&;

    id_iterator() = default;
    explicit id_iterator(query_iterator rows) : rows_(std::move(rows)) {}

    reference operator*() const { return id_ = (*rows_)[0].get_long(); }

    id_iterator& operator++() {
        ++rows_;
        return *this;
    }

    bool operator==(const id_iterator& other) const { return rows_ == other.rows_; }

private:
    query_iterator rows_;
    mutable long id_ = 0;
};

}  // namespace dbl
