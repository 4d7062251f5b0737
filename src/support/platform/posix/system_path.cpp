#include "support/platform/posix/system_path.h"

#include <cerrno>
#include <locale>

#include "support/platform/path_text.h"
#include "support/text/unicode.h"

namespace platform {

std::string system_path(std::string_view path) {
    return utf16_to_utf8(decode_path(path, L'/'));
}

bool means_missing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

std::string percent_encode(std::string_view text, std::string_view kept) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (std::isalnum(character, std::locale::classic()) ||
            kept.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace platform
