#include "database/column_description.h"

#include <stdexcept>

#include "database/table_description.h"

namespace dbl {
namespace {

constraint_t constraint_of(foreign_key_option option) {
    switch (option) {
        case foreign_key_option::unique:
            return constraint_t::unique;
        case foreign_key_option::not_null:
            return constraint_t::not_null;
        default:
            return constraint_t::none;
    }
}

}  // namespace

column_description::column_description(std::string_view name, column_type type, constraint_t constraint,
                                       key_role key, indexing index)
    : name_(name), type_(type), constraint_(constraint), key_(key), index_(index) {}

column_description::column_description(std::string_view name, column_type type, entry_data default_value,
                                       key_role key, indexing index)
    : column_description(name, type, constraint_t::not_null, key, index) {
    default_value_ = std::move(default_value);
}

column_description::column_description(std::string_view name, const foreign_key_description& foreign_key,
                                       key_role key, indexing index)
    : column_description(name, foreign_key.column().type(), constraint_of(foreign_key.option()), key, index) {
    foreign_key_ = std::make_shared<const foreign_key_description>(foreign_key);
}

const entry_data& column_description::default_value() const {
    if (!default_value_) {
        throw std::logic_error(
            "A default value for this column description cannot be returned because it does not have one.");
    }
    return *default_value_;
}

const foreign_key_description& column_description::foreign_key() const {
    if (!foreign_key_) {
        throw std::logic_error(
            "A foreign key description for this column description cannot be returned because it does not "
            "have one");
    }
    return *foreign_key_;
}

column_description column_description::as_stamp() const {
    column_description stamp = *this;
    stamp.is_stamp_ = true;
    return stamp;
}

foreign_key_description::foreign_key_description(const table_description& table, column_description column,
                                                 foreign_key_option option)
    : table_name_(table.name()), column_(std::move(column)), option_(option) {}

}  // namespace dbl
