#pragma once

#include <locale>
#include <string>

#include <boost/format.hpp>

namespace lmg_util {

/// boost::format for text that is stored: numbers do not follow a locale that the host may have set.
template <class... Values>
std::string classic_format(const char* pattern, const Values&... values) {
    return (boost::format(pattern, std::locale::classic()) % ... % values).str();
}

}  // namespace lmg_util
