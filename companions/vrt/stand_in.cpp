#include "vrt/stand_in.h"

#include <cstring>

namespace VRT::stand_in {
namespace {

template <class Interface>
class object : public Interface {
public:
    object() { ++current().live_objects; }
    virtual ~object() { --current().live_objects; }

    Result QueryInterface(Code wanted, void** found) override {
        *found = wanted == Interface::code || wanted == Base::code ? this : nullptr;
        return *found != nullptr ? AddRef() : not_supported;
    }

    Result AddRef() override {
        ++references_;
        return success;
    }

    std::int32_t Release() override {
        const std::int32_t remaining = --references_;
        if (remaining == 0) {
            delete this;
        }
        return remaining;
    }

private:
    std::int32_t references_ = 1;
};

class text_object final : public object<StringValue> {
public:
    explicit text_object(const char* text) : text_(text) {}

    Result GetValue(char* buffer, std::uint32_t* length) override {
        const std::uint32_t room = std::exchange(*length, static_cast<std::uint32_t>(std::strlen(text_) + 1));
        if (buffer == nullptr || room < *length) {
            return buffer_insufficient;
        }
        std::memcpy(buffer, text_, *length);
        return success;
    }

private:
    const char* text_;
};

class key_object final : public object<UnsignedInt32Value> {
public:
    explicit key_object(Code key) : key_(key) {}

    Result GetValue(std::uint32_t* value) override {
        *value = key_;
        return success;
    }

private:
    Code key_;
};

class map_object final : public object<MapValue> {
public:
    explicit map_object(const dictionary& entries) : next_(entries.begin()), end_(entries.end()) {}

    Result Next(Base** key, Base** value) override {
        if (next_ == end_) {
            return end_of_items;
        }
        *key = new key_object(next_->first);
        *value = new text_object(next_->second.c_str());
        ++next_;
        return success;
    }

private:
    dictionary::const_iterator next_, end_;
};

class album_list final : public object<ArrayValue> {
public:
    Result Next(Base** item) override {
        if (next_ == current().albums.size()) {
            return end_of_items;
        }
        if (const std::optional<dictionary>& album = current().albums[next_++]) {
            *item = new map_object(*album);
        } else {
            *item = new text_object("no map");
        }
        return success;
    }

private:
    std::size_t next_ = 0;
};

class service final : public object<Library> {
public:
    Result SetAuthInfo(StringValue* ticket) override {
        std::uint32_t length = 0;
        ticket->GetValue(nullptr, &length);
        current().ticket.assign(length - 1, '\0');
        ticket->GetValue(current().ticket.data(), &length);
        return current().auth_result;
    }

    Result GetServerTime(StringValue** time) override {
        if (current().time_result == success) {
            *time = new text_object(current().server_time.c_str());
        }
        return current().time_result;
    }

    Result ListTags(ArrayValue** albums) override {
        if (current().list_result == success) {
            *albums = new album_list;
        }
        return current().list_result;
    }

    Result GetStorageInfo(MapValue** storage) override {
        if (!current().storage) {
            return not_supported;
        }
        *storage = new map_object(*current().storage);
        return success;
    }
};

}  // namespace

state& current() {
    static state instance;
    return instance;
}

extern "C" VRT_API Result GetVRTLibraryInterface(Library** library, std::int32_t version) {
    if (version != interface_version) {
        return not_supported;
    }
    *library = new service;
    return current().entry_point_result;
}

}  // namespace VRT::stand_in
