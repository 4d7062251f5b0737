#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "catalog/store/connection_handle.h"

// The catalog that is measured. Its content follows from its size alone, and every kind of photo makes up the
// same share at any size.

namespace bench {

/// The last of every so many items is a slide show.
inline constexpr int slide_show_interval = 1000;

/// A photo as an importer has read it from its file.
struct photo {
    struct value {
        std::string_view identifier;

        /// The alternatives are in the order of kest::metadata_type.
        std::variant<std::string, long long, double, boost::posix_time::ptime> content;
    };

    std::string path;
    std::string_view mime_type;
    boost::posix_time::ptime taken;  ///< between 2000 and 2019; not-a-date-time for one photo in fifty
    std::vector<value> values;
    std::array<int, 3> keywords;  ///< positions in landmarks::keywords
};

/// The ids of what workloads and searches refer to.
struct landmarks {
    long volume = 0;
    std::vector<long> categories;  ///< the top user tags, each with a twentieth of the keywords below it
    std::vector<long> keywords;
    std::vector<long>
        albums;  ///< one for every twenty photos, in groups of twenty; every other one is marked
    std::vector<long> media;
    long history_tag = 0;
};

std::vector<photo> make_photos(int first, int count);

/// Adds the photos with their dates, values and keywords, inside the caller's transaction. Returns their ids.
std::vector<long> import_photos(const kest::connection_handle& catalog, const landmarks& known,
                                const std::vector<photo>& photos);

/// Fills a new catalog. One photo in fifty tops a version stack, and one in a hundred a media stack.
landmarks fill_sample_catalog(const kest::connection_handle& catalog, int media_count);

}  // namespace bench
