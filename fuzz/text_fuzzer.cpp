// Text conversion, and the stored texts that are taken apart again.

#include "catalog/model/search_index.h"
#include "catalog/util/value_texts.h"
#include "fuzzing.h"
#include "support/platform/files.h"
#include "support/text/iso_time.h"
#include "support/text/unicode.h"

std::vector<std::string> fuzz::start() {
    // Between them these reach each parser below: text with two-byte and four-byte characters,
    // three times, and face data.
    return {"\xC3\x89t\xC3\xA9 \xF0\x9F\x98\x80", "20080305T070409.000123", "99991231T235959", "-infinity",
            "5#10,20,30,40#0.25#1"};
}

void fuzz::try_input(std::string_view input) {
    if (const auto path = platform::native_path(input)) {
        require(path->find('\0') == std::string::npos, "a path holds no NUL");
        // Converting a path that is already native must change nothing, or a second pass would
        // name another file.
        require(platform::native_path(*path) == path, "a path means the same when it is converted again");
    }
    succeeds([&] { kest::to_search_index(input); });

    std::wstring units;
    // Two bytes make one unit, high byte first, so D8 3D becomes the lone surrogate D83D. An odd
    // last byte is dropped.
    for (std::size_t at = 0; at + 1 < input.size(); at += 2) {
        units += static_cast<wchar_t>(static_cast<unsigned char>(input[at]) << 8 |
                                      static_cast<unsigned char>(input[at + 1]));
    }
    if (std::string text; succeeds([&] { text = utf16_to_utf8(units); })) {
        // Outside `succeeds`: text that came from a conversion must convert back without an
        // exception.
        utf8_to_utf16(text);
    }

    if (boost::posix_time::ptime time; succeeds([&] { time = lmg_util::from_iso_text(input); })) {
        require(lmg_util::from_iso_text(lmg_util::to_iso_text(time)) == time,
                "a time that was read can be stored");
    }

    int lead = 0;
    unsigned number = 0;
    double real = 0;
    // The numbers share one variable because their values aren't checked, only that parsing ends
    // properly.
    succeeds([&] { kest_util::parse_face_data(input, lead, number, number, number, number, real, number); });
}
