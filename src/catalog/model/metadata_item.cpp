/*
 * Reads the value as the type its description names, so that a mismatch surfaces before anything
 * is stored.
 */
#include "catalog/model/metadata_item.h"

namespace kest {

dbl::entry_data metadata_item::to_cell_value() const {
    switch (description_.get_data_type()) {
        case metadata_type::string_type:
            return value_.get_string();
        case metadata_type::integer_type:
            return value_.get_longlong();
        case metadata_type::decimal_type:
            return value_.get_double();
        case metadata_type::date_time_type:
            return value_.get_ptime();
        case metadata_type::blob_type:
            return value_.get_blob();
    }
    // Reached only with a type outside the five; the value goes through unconverted.
    return value_;
}

}  // namespace kest
