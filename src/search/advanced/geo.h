#pragma once

#include <utility>

#include "catalog/util/builtin_tags.h"

namespace kest_util {

/// A place, in degrees. At first it has neither an id nor a location.
class geo_point {
public:
    /// Longitude and latitude.
    using coordinates = std::pair<double, double>;

    geo_point() = default;
    geo_point(double longitude, double latitude) : coordinates_(longitude, latitude) {}

    int get_id() const { return id_; }
    void set_id(int id) { id_ = id; }

    double get_longitude() const { return coordinates_.first; }
    double get_latitude() const { return coordinates_.second; }
    const coordinates& get_coordinates() const { return coordinates_; }
    void set_coordinates(const coordinates& where) { coordinates_ = where; }

    bool operator==(const geo_point&) const = default;

private:
    int id_ = -1;
    coordinates coordinates_{no_longitude, no_latitude};
};

/// Two opposite corners.
struct geo_box {
    geo_point first;
    geo_point second;
};

/// The box around a circle, north-east corner first. It does not wrap at the poles or the date line.
geo_box make_geo_box(double radius_in_kilometres, const geo_point& centre);

}  // namespace kest_util
