/*
 * Exports a function under its unmangled name for lookup at run time.
 */
#include <boost/config.hpp>

extern "C" BOOST_SYMBOL_EXPORT int answer() {
    return 42;
}
