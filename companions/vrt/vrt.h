#pragma once

#include <cstdint>

// The interface of the membership library, which is built apart from kova and loaded at run time. What binds
// the two is the position of each operation in its table: none may move, and no destructor may be virtual.
//
// Objects count their references. One that an operation stores arrives with its reference counted.

namespace VRT {

/// Four characters, the first in the highest byte.
using Code = std::uint32_t;

constexpr Code make_code(const char (&characters)[5]) {
    Code code = 0;
    for (int i = 0; i < 4; ++i) {
        code = code << 8 | static_cast<unsigned char>(characters[i]);
    }
    return code;
}

/// Every value but `success` is a failure.
using Result = std::int32_t;

inline constexpr Result success = 0;
inline constexpr Result not_supported = make_code("erro");
inline constexpr Result buffer_insufficient = make_code("bufI");
inline constexpr Result end_of_items = make_code("eEnd");

/// The keys of the library's dictionaries. Each is an UnsignedInt32Value there, with a StringValue behind it.
namespace keys {
inline constexpr Code title = make_code("tgti");
inline constexpr Code parents = make_code("thie");
inline constexpr Code online_id = make_code("srid");
inline constexpr Code kind = make_code("ttty");     ///< "album group" for a group
inline constexpr Code rights = make_code("acpu");   ///< "r" when read-only
inline constexpr Code privacy = make_code("tpri");  ///< "public" when public

inline constexpr Code storage_quota = make_code("qsal");
inline constexpr Code storage_used = make_code("qsud");
}  // namespace keys

class Base {
public:
    static constexpr Code code = make_code("bAsE");

    /// Stores the object as the interface with that code, or null.
    virtual Result QueryInterface(Code wanted, void** object) = 0;
    virtual Result AddRef() = 0;

    /// Returns the references that remain.
    virtual std::int32_t Release() = 0;

protected:
    ~Base() = default;
};

class StringValue : public Base {
public:
    static constexpr Code code = make_code("bStr");

    /// Takes the size of the buffer in `length`, and leaves there the size that the text and its NUL need.
    virtual Result GetValue(char* buffer, std::uint32_t* length) = 0;
};

class SignedInt32Value : public Base {
public:
    static constexpr Code code = make_code("sint");

    virtual Result GetValue(std::int32_t* value) = 0;
};

class UnsignedInt32Value : public Base {
public:
    static constexpr Code code = make_code("uint");

    virtual Result GetValue(std::uint32_t* value) = 0;
};

class ArrayValue : public Base {
public:
    /// Fails when there is no further item.
    virtual Result Next(Base** item) = 0;
};

class MapValue : public Base {
public:
    static constexpr Code code = make_code("mapE");

    /// Fails when there is no further entry.
    virtual Result Next(Base** key, Base** value) = 0;
};

/// The online service. Each `atN` holds the place of an operation that kova does not call.
class Library : public Base {
public:
    // clang-format off
    virtual Result SetAuthInfo(StringValue* ticket) = 0;
    virtual void at4() {}   virtual void at5() {}   virtual void at6() {}   virtual void at7() {}

    virtual Result GetServerTime(StringValue** time) = 0;
    virtual void at9() {}   virtual void at10() {}  virtual void at11() {}  virtual void at12() {}
    virtual void at13() {}  virtual void at14() {}  virtual void at15() {}  virtual void at16() {}
    virtual void at17() {}  virtual void at18() {}  virtual void at19() {}

    /// The user's online albums, a MapValue each.
    virtual Result ListTags(ArrayValue** albums) = 0;
    virtual void at21() {}  virtual void at22() {}  virtual void at23() {}  virtual void at24() {}
    virtual void at25() {}  virtual void at26() {}  virtual void at27() {}  virtual void at28() {}
    virtual void at29() {}  virtual void at30() {}  virtual void at31() {}  virtual void at32() {}
    virtual void at33() {}  virtual void at34() {}  virtual void at35() {}  virtual void at36() {}
    virtual void at37() {}  virtual void at38() {}  virtual void at39() {}  virtual void at40() {}
    virtual void at41() {}  virtual void at42() {}  virtual void at43() {}  virtual void at44() {}
    virtual void at45() {}  virtual void at46() {}  virtual void at47() {}

    virtual Result GetStorageInfo(MapValue** storage) = 0;
    // clang-format on
};

/// The one function that the library exports, with C linkage.
using EntryPoint = Result(Library** library, std::int32_t version);

inline constexpr const char* entry_point_name = "GetVRTLibraryInterface";
inline constexpr std::int32_t interface_version = 4;

}  // namespace VRT
