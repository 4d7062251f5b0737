#pragma once

#include "catalog/store/descriptions.h"
#include "database/record.h"

namespace kest {

/// One metadata value with its description: a plain value, which a kest::metadata_view_t reads and stores.
class metadata_item {
public:
    metadata_item() = default;
    metadata_item(dbl::entry_data value, metadata_description_t description, long id = 0)
        : value_(std::move(value)), description_(std::move(description)), id_(id) {}

    /// From a row of a value table.
    metadata_item(const dbl::record& row, metadata_description_t description)
        : metadata_item(row.get("value"), std::move(description), row.get("id").get_long()) {}

    /// From a result whose columns are the id and the value.
    metadata_item(const dbl::query_row& row, metadata_description_t description)
        : metadata_item(row[1], std::move(description), row[0].get_long()) {}

    /// False until the item is stored.
    bool has_id() const noexcept { return id_ != 0; }
    long get_id() const noexcept { return id_; }
    const metadata_description_t& get_description() const noexcept { return description_; }
    const dbl::entry_data& get_value() const noexcept { return value_; }
    void set_value(dbl::entry_data value) { value_ = std::move(value); }

    /// The value as its table stores it. One of another type is a dbl::bad_entry_data_cast.
    dbl::entry_data to_cell_value() const;

private:
    friend class metadata_view_t;

    dbl::entry_data value_;
    metadata_description_t description_;
    long id_ = 0;
};

}  // namespace kest
