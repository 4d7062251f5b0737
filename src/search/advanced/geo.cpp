/*
 * Turns a radius around a point into two opposite corners, offset in degrees.
 */
#include "search/advanced/geo.h"

#include <cmath>
#include <numbers>

namespace kest_util {

geo_box make_geo_box(double radius_in_kilometres, const geo_point& centre) {
    constexpr double kilometres_per_degree = 111.2;
    const auto [longitude, latitude] = centre.get_coordinates();
    const double north = radius_in_kilometres / kilometres_per_degree;
    // At latitude 60 the cosine is 0.5, so 111.2 km spans two degrees of longitude.
    const double east =
        radius_in_kilometres / (kilometres_per_degree * std::cos(latitude * std::numbers::pi / 180));
    return {{longitude + east, latitude + north}, {longitude - east, latitude - north}};
}

}  // namespace kest_util
