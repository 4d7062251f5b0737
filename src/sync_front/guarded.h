#pragma once

#include <type_traits>

namespace KOVA {

/// What the work returns, or the fallback when it throws.
template <class Work, class Result = std::invoke_result_t<Work>>
Result guarded(const Work& work, std::type_identity_t<Result> fallback) noexcept {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

}  // namespace KOVA
