#pragma once

#include <string>
#include <utility>

#include "support/cow_ptr.h"

// The two kinds of description that a connection caches: plain values, which never change once stored.

namespace kest {

enum class metadata_type { string_type, integer_type, decimal_type, date_time_type, blob_type };

/// The kind of owner that a description is meant for. It is recorded, not enforced.
enum class metadata_association_type {
    media_association_type,
    tag_association_type,
    stack_association_type,
    unassociated_association_type,
};

/// What a metadata value means, and of which type it is. Copying allocates nothing.
class metadata_description_t {
public:
    struct fields {
        long id = 0;
        std::string identifier;
        metadata_type data_type{};
        metadata_association_type association_type{};
        bool can_have_multiple_items = false;
    };

    metadata_description_t() = default;
    explicit metadata_description_t(fields values) : fields_(std::move(values)) {}

    long get_id() const { return fields_->id; }
    const std::string& get_identifier() const { return fields_->identifier; }
    metadata_type get_data_type() const { return fields_->data_type; }
    metadata_association_type get_association_type() const { return fields_->association_type; }
    bool get_can_have_multiple_items() const { return fields_->can_have_multiple_items; }

private:
    dbl::cow_ptr<fields> fields_;
};

/// A kind of rendition. Id 0 is the kind of every master.
struct rendition_description_t {
    long id = 0;
    std::string identifier;

    bool operator==(const rendition_description_t&) const = default;
};

}  // namespace kest
