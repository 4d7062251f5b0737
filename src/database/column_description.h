#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "database/entry_data.h"

namespace dbl {

class foreign_key_description;
class table_description;

/// What the cells of a column hold, and the declared width of a text or blob column.
struct column_type {
    const std::type_info* type = &typeid(void);
    int size = 0;

    template <class T>
    static column_type of(int size = 0) {
        return {&typeid(T), size};
    }

    /// By address, since the layer is linked into one module: unequal types would have their names compared,
    /// for every cell that is read.
    template <class T>
    bool is() const noexcept {
        return type == &typeid(T);
    }
};

enum class constraint_t { none = 0, not_null = 1, unique = 2 };
enum class key_role { primary = 0, none = 1 };
enum class indexing { own_index = 0, none = 1 };
enum class foreign_key_option { none = 0, unique = 1, not_null = 2 };

/// One column of a table or of a result.
class column_description {
public:
    column_description() = default;
    column_description(std::string_view name, column_type type, constraint_t constraint = constraint_t::none,
                       key_role key = key_role::none, indexing index = indexing::none);

    /// A NOT NULL column with a default value.
    column_description(std::string_view name, column_type type, entry_data default_value,
                       key_role key = key_role::none, indexing index = indexing::none);

    /// A column with the type of the one it refers to, and the constraint of the key's option.
    column_description(std::string_view name, const foreign_key_description& foreign_key,
                       key_role key = key_role::none, indexing index = indexing::none);

    const std::string& name() const noexcept { return name_; }
    const column_type& type() const noexcept { return type_; }
    constraint_t constraint() const noexcept { return constraint_; }
    bool is_key() const noexcept { return key_ == key_role::primary; }
    bool is_indexed() const noexcept { return index_ == indexing::own_index; }
    bool has_default_value() const noexcept { return default_value_.has_value(); }
    bool has_foreign_key() const noexcept { return foreign_key_ != nullptr; }

    // Both throw std::logic_error when the column has none.
    const entry_data& default_value() const;
    const foreign_key_description& foreign_key() const;

    /// A stamp is bookkeeping that is written past the undo log. A delete never takes a changed stamp for a
    /// changed row.
    bool is_stamp() const noexcept { return is_stamp_; }
    column_description as_stamp() const;

private:
    std::string name_;
    column_type type_;
    constraint_t constraint_ = constraint_t::none;
    key_role key_ = key_role::none;
    indexing index_ = indexing::none;
    bool is_stamp_ = false;
    std::optional<entry_data> default_value_;
    std::shared_ptr<const foreign_key_description> foreign_key_;
};

using column_list = std::vector<column_description>;

/// The column of another table that a column refers to.
class foreign_key_description {
public:
    foreign_key_description(const table_description& table, column_description column,
                            foreign_key_option option);

    const std::string& table_name() const noexcept { return table_name_; }
    const column_description& column() const noexcept { return column_; }
    foreign_key_option option() const noexcept { return option_; }

private:
    std::string table_name_;
    column_description column_;
    foreign_key_option option_;
};

}  // namespace dbl
