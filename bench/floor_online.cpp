#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "floors.h"
#include "support/platform/library.h"
#include "support/text/concat.h"
#include "vrt/vrt.h"

namespace bench {
namespace {

namespace keys = VRT::keys;
using lmg_util::append;

struct release {
    void operator()(VRT::Base* object) const { object->Release(); }
};

/// One reference to an object of the membership library.
template <class Interface>
using held = std::unique_ptr<Interface, release>;

/// The same object as another interface, or nothing.
template <class Interface>
held<Interface> query(const held<VRT::Base>& object) {
    void* found = nullptr;
    const bool answers = object && object->QueryInterface(Interface::code, &found) == VRT::success;
    return held<Interface>(answers ? static_cast<Interface*>(found) : nullptr);
}

/// The ticket, which the membership library reads while it is called and never keeps.
class ticket_text final : public VRT::StringValue {
public:
    explicit ticket_text(std::string text) : text_(std::move(text)) {}

    VRT::Result QueryInterface(VRT::Code wanted, void** object) override {
        *object = wanted == code || wanted == Base::code ? this : nullptr;
        return *object != nullptr ? VRT::success : VRT::not_supported;
    }

    VRT::Result AddRef() override { return VRT::success; }
    std::int32_t Release() override { return 1; }

    VRT::Result GetValue(char* buffer, std::uint32_t* length) override {
        const auto needed = static_cast<std::uint32_t>(text_.size() + 1);
        const bool fits = buffer != nullptr && *length >= needed;
        if (fits) {
            std::memcpy(buffer, text_.c_str(), needed);
        }
        *length = needed;
        return fits ? VRT::success : VRT::buffer_insufficient;
    }

private:
    std::string text_;
};

std::string text_of(VRT::StringValue& value) {
    std::uint32_t length = 0;
    value.GetValue(nullptr, &length);
    std::string text(length, '\0');
    value.GetValue(text.data(), &length);
    text.resize(std::strlen(text.c_str()));
    return text;
}

/// The texts under unsigned keys; empty for what is no map.
std::map<VRT::Code, std::string> entries_of(const held<VRT::Base>& object) {
    std::map<VRT::Code, std::string> entries;
    const held<VRT::MapValue> map = query<VRT::MapValue>(object);
    for (VRT::Base *key = nullptr, *value = nullptr; map && map->Next(&key, &value) == VRT::success;) {
        const held<VRT::UnsignedInt32Value> code = query<VRT::UnsignedInt32Value>(held<VRT::Base>(key));
        const held<VRT::StringValue> text = query<VRT::StringValue>(held<VRT::Base>(value));
        std::uint32_t number = 0;
        if (code && text && code->GetValue(&number) == VRT::success) {
            entries.try_emplace(number, text_of(*text));
        }
    }
    return entries;
}

}  // namespace

std::string floor_online_xml(const std::string& ticket) {
    auto* const entry_point = platform::load_function<VRT::EntryPoint>("vrt", VRT::entry_point_name);
    VRT::Library* opened = nullptr;
    const bool opens = entry_point != nullptr && entry_point(&opened, VRT::interface_version) == VRT::success;
    const held<VRT::Library> library(opened);
    if (!opens) {
        throw std::runtime_error("the membership library is missing");
    }
    ticket_text credentials(ticket);
    VRT::ArrayValue* listed = nullptr;
    const bool lists =
        library->SetAuthInfo(&credentials) == VRT::success && library->ListTags(&listed) == VRT::success;
    const held<VRT::ArrayValue> albums(listed);
    if (!lists) {
        throw std::runtime_error("the membership library lists no albums");
    }

    // The account's texts hold no character that XML would have to escape.
    std::string xml = "<syncsettings><tagsdata><tagnamespace type = \"user_tag\">";
    for (VRT::Base* album = nullptr; albums->Next(&album) == VRT::success;) {
        std::map<VRT::Code, std::string> entries = entries_of(held<VRT::Base>(album));
        if (!entries[keys::title].empty()) {
            append(xml, "\n<tag label =\"", entries[keys::title], "\"\n parents =\"", entries[keys::parents],
                   "\"\n localid =\"\"\n onlineid =\"", entries[keys::online_id], "\"\n type =\"",
                   entries[keys::kind] == "album group" ? "collection_group" : "collection",
                   "\"\n height =\"1\"\n isLiveAlbum =\"false\">\n</tag>");
        }
    }

    VRT::MapValue* storage = nullptr;
    library->GetStorageInfo(&storage);
    std::map<VRT::Code, std::string> space = entries_of(held<VRT::Base>(storage));
    append(xml, "</tagnamespace></tagsdata><VRTStorage quota = \"", space[keys::storage_quota],
           "\" storageused = \"", space[keys::storage_used], "\"/></syncsettings>");
    return xml;
}

}  // namespace bench
