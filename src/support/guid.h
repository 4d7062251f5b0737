#pragma once

#include "support/platform/uuid.h"

namespace lmg_util {

using platform::create_guid;
using platform::guid;
using platform::guid_from_string;
using platform::guid_to_string;

}  // namespace lmg_util
