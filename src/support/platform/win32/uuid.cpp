#include "support/platform/uuid.h"

#include <windows.h>

#include <bit>
#include <memory>

#include <rpc.h>

#include "support/platform/path_text.h"
#include "support/text/unicode.h"

namespace platform {

guid create_guid() {
    UUID uuid;
    return ::UuidCreate(&uuid) == RPC_S_OK ? std::bit_cast<guid>(uuid) : guid();
}

std::string guid_to_string(const guid& value) {
    auto uuid = std::bit_cast<UUID>(value);
    RPC_WSTR text = nullptr;
    if (::UuidToStringW(&uuid, &text) != RPC_S_OK) {
        return {};
    }
    const std::unique_ptr<RPC_WSTR, decltype(&::RpcStringFreeW)> release(&text, ::RpcStringFreeW);
    return utf16_to_utf8(reinterpret_cast<const wchar_t*>(text));
}

guid guid_from_string(std::string_view text) {
    std::wstring decoded = utf8_to_utf16(text);
    UUID uuid;
    const bool parsed = is_spellable(decoded) &&
                        ::UuidFromStringW(reinterpret_cast<RPC_WSTR>(decoded.data()), &uuid) == RPC_S_OK;
    return parsed ? std::bit_cast<guid>(uuid) : guid();
}

}  // namespace platform
