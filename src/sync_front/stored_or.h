#pragma once

#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "catalog/store/errors.h"
#include "database/errors.h"

namespace KOVA {

/// What the lookup finds in the catalog, or the fallback when a row is missing or a value is unusable. When
/// the catalog cannot be read, nobody knows what it holds, and the error passes.
template <class Lookup, class Result = std::invoke_result_t<Lookup>>
Result stored_or(const Lookup& lookup, std::type_identity_t<Result> fallback) {
    try {
        return lookup();
    } catch (const dbl::column_count_error&) {
        throw;
    } catch (const dbl::no_results_error&) {
        return fallback;
    } catch (const kest::database_state_invalid_error&) {  // a tag of another kind
        return fallback;
    } catch (const std::bad_cast&) {  // a value of another type, or too large
        return fallback;
    } catch (const std::logic_error&) {  // a date outside the calendar, an unknown type name
        return fallback;
    }
}

}  // namespace KOVA
