/*
 * Tests a registry key object on a fresh sandbox for every test. Setters return 0 or an error
 * code, while getters return the caller's fallback on failure and can report the reason through a
 * pointer. The fixture opens one key for reading and writing, and tests reopen keys by path to see
 * what was really stored.
 */
#include "support/reg_key.h"

#include <gtest/gtest.h>

#include "fixtures/sandbox.h"

namespace {

using namespace std::string_literals;
using lmg_util::reg_key_t;
namespace result = platform::registry_result;

constexpr std::uint32_t read_write = reg_key_t::key_read | reg_key_t::key_write;

class RegKey : public ::testing::Test {
protected:
    static reg_key_t open(const std::wstring& path, std::uint32_t access) {
        return reg_key_t::in_current_user(path, access, true);
    }

    // Declared before key, so that it is set up before the key is opened and outlasts it.
    const fixtures::sandbox sandbox;
    reg_key_t key = open(L"Software\\Été\\", read_write);
    std::string bytes;
    // Starts at a value that is not success, so a call that forgets to report is noticed.
    int error = -1;
};

TEST_F(RegKey, ValuesOutliveTheKeyObjectAndNamesIgnoreCase) {
    // The last two units are a surrogate pair; they must come back as two units even where wchar_t
    // could hold the character in one.
    const std::wstring text = {L'a', 0xE9, 0xD83D, 0xDE00};
    EXPECT_EQ(key.set_string(L"Text", text), 0);
    EXPECT_EQ(key.set_dword(L"../Number", 0x89ABCDEF), 0);
    // The empty name is a valid value name, and the length carries the data past its zero byte.
    EXPECT_EQ(key.set_binary(L"", "\n\0\xFF", 3), 0);
    EXPECT_EQ(key.close(), 0);

    const reg_key_t reader = open(L"SOFTWARE\\éTÉ", reg_key_t::key_read);
    EXPECT_EQ(reader.get_string(L"tEXT", L"fallback", &error), text);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(reader.get_dword(L"../number", 1), 0x89ABCDEF);
    EXPECT_TRUE(reader.get_bytes(L"", bytes, "fallback"));
    EXPECT_EQ(bytes, "\n\0\xFF"s);
}

TEST_F(RegKey, AStringIsStoredWithoutTerminatorAndReadUpToOne) {
    key.set_string(L"plain", L"abc");
    // The suffix keeps all four characters, yet reading as a string stops at the zero and gives
    // "ab".
    key.set_string(L"terminated", L"ab\0c"s);
    key.set_string(L"empty", L"");

    EXPECT_TRUE(key.get_bytes(L"plain", bytes, ""));
    // Three characters take six bytes, low byte first, with no zero character after them.
    EXPECT_EQ(bytes, "a\0b\0c\0"s);
    EXPECT_EQ(key.get_string(L"terminated", L"fallback"), L"ab");
    EXPECT_EQ(key.get_string(L"empty", L"fallback"), L"");
}

TEST_F(RegKey, AValueThatCannotBeReadGivesTheFallback) {
    key.set_string(L"long", L"abc");

    // The stored text has six bytes and a dword has room for four, so the call reports more_data
    // instead of returning a cut value.
    EXPECT_EQ(key.get_dword(L"long", 7, &error), 7U);
    EXPECT_EQ(error, result::more_data);
    EXPECT_EQ(key.get_string(L"missing", L"fallback"), L"fallback");
    EXPECT_FALSE(key.get_bytes(L"missing", bytes, "fallback", &error));
    EXPECT_EQ(bytes, "fallback");
    EXPECT_EQ(error, result::not_found);
}

TEST_F(RegKey, OnlyWriteAccessCreatesAKeyOrChangesIt) {
    // Read access does not create the key, so there is no open handle to read from.
    EXPECT_EQ(open(L"Missing", reg_key_t::key_read).get_dword(L"n", 7, &error), 7U);
    EXPECT_EQ(error, result::invalid_handle);

    EXPECT_EQ(open(L"Missing", reg_key_t::key_write).set_dword(L"n", 1), 0);
    EXPECT_EQ(open(L"Missing", reg_key_t::key_read).set_dword(L"n", 2), result::access_denied);
    EXPECT_FALSE(open(L"Missing", reg_key_t::key_read).delete_value(L"n"));
    // Cut at the zero, this path would open the existing key "Missing"; the next line shows that
    // its value was not touched.
    EXPECT_EQ(open(L"Missing\0more"s, read_write).set_dword(L"n", 3), result::invalid_handle);
    EXPECT_EQ(open(L"Missing", reg_key_t::key_read).get_dword(L"n", 7), 1U);
}

TEST_F(RegKey, AKeyServesOnlyWhileItIsOpen) {
    // With false the object is made without opening the key, and it refuses work until open() is
    // called.
    reg_key_t later(reg_key_t::root::current_user, L"Later", read_write, false);
    EXPECT_EQ(later.set_dword(L"n", 1), result::invalid_handle);

    later.open();
    EXPECT_EQ(later.set_dword(L"n", 1), 0);

    EXPECT_EQ(later.close(), 0);
    EXPECT_EQ(later.close(), 0);
    EXPECT_FALSE(later.delete_value(L"n"));
}

TEST_F(RegKey, EachRootHasKeysOfItsOwn) {
    const auto roots = {reg_key_t::in_classes_root, reg_key_t::in_current_user, reg_key_t::in_local_machine};
    for (const auto in_root : roots) {
        // If two roots shared their keys, the second would read the 1 written through the first.
        EXPECT_EQ(in_root(L"Same", read_write, true).get_dword(L"n", 0), 0U);
        EXPECT_EQ(in_root(L"Same", read_write, true).set_dword(L"n", 1), 0);
    }
}

TEST_F(RegKey, ValuesAndKeysWithoutSubKeysCanBeDeleted) {
    key.set_dword(L"a", 1);
    // The value and the subkey are both called "a", so deleting the value must leave the subkey
    // alone.
    open(L"Software\\Été\\a\\b", read_write).set_dword(L"n", 1);

    EXPECT_TRUE(key.delete_value(L"A"));
    EXPECT_FALSE(key.delete_value(L"a"));
    // This is refused while "b" exists below it; from the innermost key outwards it works.
    EXPECT_FALSE(key.delete_subkey(L"a"));
    EXPECT_TRUE(key.delete_subkey(L"A\\B"));
    EXPECT_TRUE(key.delete_subkey(L"a"));
    EXPECT_FALSE(key.delete_subkey(L"a"));
}

}  // namespace
