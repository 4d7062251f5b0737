// The statements that create and drop tables. SQLite stores a CREATE text as it is given, and other programs
// read it from there, so its layout is part of the file format.

#include <stdexcept>

#include <boost/algorithm/string/join.hpp>

#include "database/database_implementer.h"
#include "support/text/concat.h"

namespace dbl {
namespace {

using lmg_util::append;
using lmg_util::concat;

std::string_view constraint_sql(constraint_t constraint) {
    return constraint == constraint_t::not_null ? " NOT NULL"
           : constraint == constraint_t::unique ? " UNIQUE"
                                                : "";
}

// Runs one CREATE INDEX for each indexed column and then one for each named index, so the table
// must exist by now. For a table `t`, an indexed column `c` gives "CREATE INDEX index_t_c ON
// t(c)".
void create_indexes(const database_connection& database, const table_description& table) {
    const auto create_index = [&](const std::string& name, const std::string& columns) {
        query(database, concat("CREATE INDEX ", name, " ON ", table.name(), "(", columns, ")")).execute();
    };
    for (const column_description& column : table.columns()) {
        if (column.is_indexed()) {
            create_index(concat("index_", table.name(), "_", column.name()), column.name());
        }
    }
    for (const auto& [name, columns] : table.indexes()) {
        create_index(name, boost::join(columns, ", "));
    }
}

}  // namespace

// The general type names, for what a back end does not name itself: sqlite_implementer comes here
// for a fixed_string, and a size of 8 gives CHAR(8). An unknown type throws while the CREATE text
// is still being built, before anything has run.
std::string database_implementer::sql_type(const column_description& column) const {
    const column_type& type = column.type();
    const auto with_width = [&](std::string_view name) {
        return concat(name, "(", std::to_string(static_cast<unsigned>(type.size)), ")");
    };
    if (type.is<long long>()) {
        return "BIGINT";
    }
    if (type.is<bool>() || type.is<long>()) {
        return "INT";
    }
    if (type.is<auto_id>()) {
        return column.has_foreign_key() ? "INT" : "INT AUTO_INCREMENT";
    }
    if (type.is<std::string>()) {
        return with_width("VARCHAR");
    }
    if (type.is<fixed_string>()) {
        return with_width("CHAR");
    }
    if (type.is<blob>()) {
        return with_width("VARBINARY");
    }
    if (type.is<boost::posix_time::ptime>()) {
        return "TIMESTAMP";
    }
    throw std::logic_error("An unrecognized type was encountered while building the create table statement.");
}

// Besides returning the column's own text, this collects what can only be written after the last
// column: the key names and the columns with a foreign key. `sql_type` is virtual, so the back end
// chooses the type name.
std::string database_implementer::column_definition(const column_description& column,
                                                    std::vector<std::string>& key_names,
                                                    column_list& foreign_key_columns) const {
    if (column.is_key()) {
        key_names.push_back(column.name());
    }
    if (column.has_foreign_key()) {
        foreign_key_columns.push_back(column);
    }
    return concat(column.name(), " ", sql_type(column), constraint_sql(column.constraint()));
}

// Creates the table, then its indexes, and registers it last, so a failure on the way leaves
// nothing registered. On SQLite, a table `t` with an automatic id and a text column `name` without
// constraints gives "CREATE TABLE t (\n\tid INTEGER UNIQUE,\n\tname TEXT\n\t,\tPRIMARY KEY
// (id)\n)".
table database_implementer::create_table_sql(const table_description& description, bool temporary) {
    std::vector<std::string> definitions;
    std::vector<std::string> key_names;
    column_list foreign_key_columns;
    for (const column_description& column : description.columns()) {
        definitions.push_back(concat("\n\t", column_definition(column, key_names, foreign_key_columns)));
    }

    std::string sql = concat(temporary ? "CREATE TEMPORARY TABLE " : "CREATE TABLE ", description.name(),
                             " (", boost::join(definitions, ","));
    if (!key_names.empty()) {
        append(sql, "\n\t,\tPRIMARY KEY (", boost::join(key_names, ", "), ")");
    }
    // SQLite looks for the parent table in the child's own schema, so a temporary table could not
    // refer to one in the main file.
    if (!temporary) {
        for (const column_description& column : foreign_key_columns) {
            const foreign_key_description& key = column.foreign_key();
            append(sql, ",\n\tFOREIGN KEY (", column.name(), ") REFERENCES ", key.table_name(), "(",
                   key.column().name(), ")");
        }
    }
    query(self_, sql + "\n)").execute();
    create_indexes(self_, description);
    return self_.register_table(description);
}

table database_implementer::create_table(const table_description& description) {
    return create_table_sql(description, false);
}

table database_implementer::create_temporary_table(const table_description& description) {
    drop_leftover_tables();
    table created = create_table_sql(description, true);
    // If the clean-up above gave up early, the name may still be listed although the CREATE has
    // succeeded. Left there, it would make the next `drop_leftover_tables` drop the new table.
    leftover_tables_.erase(description.name());
    temporary_tables_.insert(description.name());
    return created;
}

void database_implementer::drop_table(const std::string& name) {
    query(self_, "DROP TABLE " + name).execute();
    unregister_table(name);
}

void database_implementer::drop_temporary_table(const std::string& name) {
    // Forgotten first: a rollback may have taken the table away already, and then the drop fails.
    if (temporary_tables_.contains(name)) {
        unregister_table(name);
    }
    // Taken off the list before the clean-up, which would otherwise drop this table itself and
    // make the plain DROP below fail.
    leftover_tables_.erase(name);
    drop_leftover_tables();
    try {
        // The prefix keeps a table of the same name in the main file out of reach.
        execute_uncancelled("DROP TABLE temp." + name);
    } catch (...) {
        leftover_tables_.insert(name);
        throw;
    }
}

// A name leaves the set only after its drop has succeeded, so a failure keeps it for the next try.
// IF EXISTS covers a table that a rollback has already taken away.
void database_implementer::drop_leftover_tables() {
    try {
        while (!leftover_tables_.empty()) {
            execute_uncancelled("DROP TABLE IF EXISTS temp." + *leftover_tables_.begin());
            leftover_tables_.erase(leftover_tables_.begin());
        }
    } catch (const std::runtime_error&) {
        // What holds up one holds up all, until next time.
    }
}

// One counter serves all bases and goes up with each call: standing at 4, it turns "scan" into
// "scan5", and "sort" after that into "sort6".
std::string database_implementer::unique_temporary_table_name(std::string_view base) {
    return concat(base, std::to_string(++temporary_names_));
}

}  // namespace dbl
