#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kova/kova.h"
#include "sync_front/membership/value_readers.h"

// What we ask of the online service. Each call loads the membership library, which then stays in the process.

namespace KOVA {

struct online_account {
    std::vector<VRT::dictionary> albums;
    VRT::dictionary storage;
};

/// Fills the account of the ticket's user. Tells the debugger how the service answered.
error_code fetch_online_account(const std::string& ticket, online_account& account);

/// Needs no ticket.
std::optional<std::string> fetch_server_time();

}  // namespace KOVA
