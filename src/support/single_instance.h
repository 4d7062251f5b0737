#pragma once

#include "support/platform/single_instance.h"

namespace lmg_util {

using platform::is_other_instance_running;

}  // namespace lmg_util
