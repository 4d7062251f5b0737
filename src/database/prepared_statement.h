#pragma once

#include <memory>
#include <string>

#include "support/fifo_cache.h"

namespace dbl {

/// One SQL text as the engine has compiled it.
class prepared_statement {
public:
    prepared_statement() = default;
    prepared_statement(const prepared_statement&) = delete;
    prepared_statement& operator=(const prepared_statement&) = delete;
    virtual ~prepared_statement() = default;

    virtual bool is_valid() const noexcept = 0;

    /// True while a result reads from the statement.
    bool is_in_use() const noexcept { return in_use_; }

private:
    friend class sql_result_t;

    bool in_use_ = false;
};

/// Statements by their SQL text. An evicted statement lives on while a result holds it.
using statement_cache = lmg_util::fifo_cache<std::string, std::shared_ptr<prepared_statement>>;

}  // namespace dbl
