// A library that goes by the membership library's name and lacks its entry point.

#include <boost/config.hpp>

extern "C" BOOST_SYMBOL_EXPORT void is_hollow() {}
