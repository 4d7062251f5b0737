#pragma once

#include <memory>

#include <boost/function.hpp>

namespace qrx {

enum class progress_result { stop = 0, proceed = 1 };

}  // namespace qrx

namespace dbl {

/// Is told how far a long operation has come, and may stop it.
using progress_callback = boost::function<qrx::progress_result(int done, int total)>;

/// Is consulted while a statement runs. Any answer but `proceed`, or an exception, is a dbl::cancel_error.
using cancel_function = boost::function<qrx::progress_result()>;
using cancel_function_ptr = std::shared_ptr<const cancel_function>;

/// Is asked, with the number of tries so far, whether to try a locked database again.
using busy_function = boost::function<bool(int tries)>;

}  // namespace dbl
