/*
 * Checks the counted objects that are exchanged with the membership library. The first test pins
 * the positions of virtual methods and the numeric codes, on which both sides must agree. The
 * others follow the references of a value, read values back through the value_to functions, and
 * walk the array and map enumerations with their helpers.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "sync_front/membership/enumerations.h"
#include "sync_front/membership/value_readers.h"
#include "sync_front/membership/values.h"

namespace VRT {
namespace {

using ::testing::ElementsAre, ::testing::Pair;

template <class Interface>
CRefPtr<> as_base(const CRefPtr<Interface>& value) {
    // The value readers take the plain CRefPtr<>, so a pointer to a particular kind of value is
    // turned into one here.
    return CRefPtr<>(value.share());
}

/// A pointer to a virtual member begins with its offset in the table, plus at most one.
template <class Member>
std::size_t position_of(Member operation) {
    // Only the first word of the member pointer is copied. With pointers of 8 bytes, the fourth
    // method holds 24 or 25, and the division gives 3 for both.
    std::size_t offset = 0;
    std::memcpy(&offset, &operation, sizeof offset);
    return offset / sizeof(void*);
}

TEST(MembershipInterface, KeepsItsPositionsAndCodes) {
    // A caller reaches a virtual method by its position, so adding, removing or moving one shifts
    // those after it. The first three belong to Base, which is why SetAuthInfo is at 3.
    EXPECT_THAT((std::vector{position_of(&Base::QueryInterface), position_of(&Base::AddRef),
                             position_of(&Base::Release), position_of(&Library::SetAuthInfo),
                             position_of(&Library::GetServerTime), position_of(&Library::ListTags),
                             position_of(&Library::GetStorageInfo)}),
                ElementsAre(0U, 1U, 2U, 3U, 8U, 20U, 48U));
    // Each of these is the first method that its interface adds to the three of Base.
    EXPECT_THAT((std::vector{position_of(&StringValue::GetValue), position_of(&SignedInt32Value::GetValue),
                             position_of(&UnsignedInt32Value::GetValue), position_of(&ArrayValue::Next),
                             position_of(&MapValue::Next)}),
                ::testing::Each(3U));

    using namespace keys;
    // The codes are compared as numbers because a changed one would still compile. That of
    // StringValue, 0x62537472, holds the characters bStr that the trace in the next test prints.
    EXPECT_THAT((std::vector{Base::code, StringValue::code, SignedInt32Value::code, UnsignedInt32Value::code,
                             MapValue::code}),
                ElementsAre(0x62417345U, 0x62537472U, 0x73696E74U, 0x75696E74U, 0x6D617045U));
    EXPECT_THAT((std::vector{not_supported, buffer_insufficient, end_of_items}),
                ElementsAre(0x6572726F, 0x62756649, 0x65456E64));
    EXPECT_THAT((std::vector{title, parents, online_id, kind, rights, privacy, storage_quota, storage_used}),
                ElementsAre(0x74677469U, 0x74686965U, 0x73726964U, 0x74747479U, 0x61637075U, 0x74707269U,
                            0x7173616CU, 0x71737564U));
}

TEST(MembershipValue, CountsAndTracesItsReferences) {
    ::testing::internal::CaptureStdout();
    {
        // The new object starts with one reference and no Addref line. The copy makes it 2, the
        // successful query 3, and the explicit Release brings it back to 2. The two pointers then
        // give up theirs at the end of the block, and the last one destroys the object.
        const CRefPtr<StringValue> text = make_string_value("ticket");
        const CRefPtr<StringValue> copy = text;
        // It starts as something other than null, so that the failed query can be seen to clear
        // it.
        void* found = &found;
        EXPECT_EQ(text->QueryInterface(SignedInt32Value::code, &found), not_supported);
        EXPECT_EQ(found, nullptr);
        // Without a place for the result, even a code that the object supports is refused.
        EXPECT_EQ(text->QueryInterface(Base::code, nullptr), not_supported);
        EXPECT_EQ(text->QueryInterface(Base::code, &found), success);
        // A successful query hands its caller a reference, which must be released by hand here.
        EXPECT_EQ(static_cast<Base*>(found)->Release(), 2);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Object of type :'bStr'  created.\n"
              "Object of type :'bStr'  Addref : 2.\n"
              "Object of type :'bStr'  Addref : 3.\n"
              "Object of type :'bStr'  Release : 2.\n"
              "Object of type :'bStr'  Release : 1.\n"
              "Object of type :'bStr'  destroyed.\n");
}

TEST(MembershipValue, ATextIsCopiedOnlyWithItsNul) {
    const CRefPtr<StringValue> text = make_string_value("abc");
    char buffer[] = "#####";
    std::uint32_t length = 99;
    // A call without a buffer asks for the size: three letters and the NUL make 4.
    EXPECT_EQ(text->GetValue(nullptr, &length), buffer_insufficient);
    EXPECT_EQ(length, 4U);

    // Three bytes would hold the letters but not the NUL, so nothing is copied. The refusal sets
    // the length to 4 again, which lets the next call succeed with the same variable.
    length = 3;
    EXPECT_EQ(text->GetValue(buffer, &length), buffer_insufficient);
    EXPECT_STREQ(buffer, "#####");
    EXPECT_EQ(text->GetValue(buffer, &length), success);
    EXPECT_STREQ(buffer, "abc");
}

TEST(MembershipValue, IsReadOnlyAsItsOwnKind) {
    const CRefPtr<> negative = as_base(make_int_value(-5));
    // The number is above 2,147,483,647 and fits only the unsigned kind.
    const CRefPtr<> large = as_base(make_uint_value(4'000'000'000));
    EXPECT_EQ(value_to_int(negative), -5);
    EXPECT_EQ(value_to_uint(large), 4'000'000'000U);
    // The text is read as far as its first NUL.
    EXPECT_EQ(value_to_string(as_base(make_string_value(std::string("a\0b", 3)))), "a");
    // No kind is converted into another: a reader given the wrong one returns nothing, even where
    // the number would fit.
    EXPECT_FALSE(value_to_uint(negative) || value_to_int(large) || value_to_string(large) ||
                 query_map(large));
    EXPECT_FALSE(value_to_string({}));
}

TEST(MembershipEnumeration, AnArrayIsReadOnceUntilItIsReset) {
    const CRefPtr array(new CArrayEnumeration({as_base(make_int_value(1)), as_base(make_int_value(2))}));
    const std::vector<CRefPtr<>> items = array_to_vector(CRefPtr<ArrayValue>(array.share()));
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(value_to_int(items[1]), 2);

    CRefPtr<> item;
    std::uint32_t count = 0;
    // Making the vector has used up the enumeration, so it stands at its end.
    EXPECT_EQ(array->Next(item.slot()), end_of_items);
    // The count is that of all items, not of those still to come.
    EXPECT_EQ(array->GetCount(&count), success);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(array->Reset(), success);
    EXPECT_EQ(array->Next(item.slot()), success);
    EXPECT_EQ(item.get(), items[0].get());
}

TEST(MembershipEnumeration, AMapKeepsTheFirstTextOfEachUnsignedKey) {
    const auto key = [](Code code) { return as_base(make_uint_value(code)); };
    const auto text = [](const char* value) { return as_base(make_string_value(value)); };
    // Key 2 keeps its first text. An entry is skipped when its key is a text, or its value is a
    // number or an empty pointer, but an empty text is kept. The result is sorted by key, so 1
    // comes first.
    const CRefPtr<> map(new CMapEnumeration({{key(2), text("first")},
                                             {key(2), text("second")},
                                             {text("no key"), text("skipped")},
                                             {key(3), key(4)},
                                             {key(5), {}},
                                             {key(1), text("")}}));
    EXPECT_THAT(map_to_std_map(query_map(map)), ElementsAre(Pair(1U, ""), Pair(2U, "first")));
}

}  // namespace
}  // namespace VRT
