#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/column_description.h"
#include "support/cow_ptr.h"

namespace dbl {

enum class id_column { automatic = 0, none = 1 };

/// A table as the layer knows it: its columns in order, and its named indexes. Copying allocates nothing.
/// Every failure is a std::logic_error and leaves the description as it was.
class table_description {
public:
    using index_map = std::map<std::string, std::vector<std::string>>;

    static constexpr std::string_view id_column_name = "id";
    static constexpr std::size_t no_such_column = static_cast<std::size_t>(-1);

    table_description() = default;

    /// With an automatic id, the table starts with the column "id" as its primary key.
    explicit table_description(std::string_view name, id_column id = id_column::automatic);

    const std::string& name() const { return body_->name; }
    bool has_auto_id() const { return body_->has_auto_id; }
    const column_list& columns() const { return *body_->columns; }
    const cow_ptr<column_list>& shared_columns() const { return body_->columns; }
    const index_map& indexes() const { return body_->indexes; }

    /// The names of the columns, joined by ", ".
    const std::string& column_names() const { return body_->column_names; }

    const column_description& column(std::string_view name) const;

    /// The column's position, or `no_such_column`.
    std::size_t column_index(std::string_view name) const;

    void add_column(column_description column);

    /// Replaces an index of the same name. An index without columns is not added.
    void add_index(const std::string& name, std::vector<std::string> column_names);

private:
    struct body {
        std::string name;
        bool has_auto_id = false;
        cow_ptr<column_list> columns;
        std::string column_names;
        index_map indexes;
    };

    cow_ptr<body> body_;
};

}  // namespace dbl
