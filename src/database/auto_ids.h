#pragma once

#include <string_view>

#include "database/database_connection.h"

namespace dbl {

/// The table whose one row holds the last automatic id handed out.
inline constexpr std::string_view auto_id_table_name = "_dbl_auto_id_table";

/// Raises the stored counter above every id in the registered tables, in case another program has added rows
/// without it. Opens no transaction, and gives up silently at the first error.
void repair_auto_id_table(const database_connection& connection) noexcept;

}  // namespace dbl
