#include <windows.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "fixtures/sandbox.h"
#include "support/files.h"
#include "support/guid.h"
#include "support/platform/files.h"
#include "support/platform/win32/handle.h"
#include "support/text/unicode.h"
#include "support/time_zone.h"
#include "support/utc_now.h"

// This program's entries for the calls in its table of imports.
extern "C" void(WINAPI* imported_system_time)(FILETIME*) __asm__("__imp__GetSystemTimeAsFileTime@4");
extern "C" BOOL(WINAPI* imported_flush)(HANDLE) __asm__("__imp__FlushFileBuffers@4");
extern "C" BOOL(WINAPI* imported_read)(HANDLE, void*, DWORD, DWORD*,
                                       OVERLAPPED*) __asm__("__imp__ReadFile@20");
extern "C" BOOL(WINAPI* imported_write)(HANDLE, const void*, DWORD, DWORD*,
                                        OVERLAPPED*) __asm__("__imp__WriteFile@20");

namespace {

using boost::posix_time::ptime;

TEST(Win32, ALongPathTakesTheExtendedForm) {
    const std::string name(250, 'n');

    EXPECT_EQ(platform::native_path("C:/a/../b"), R"(C:\a\..\b)");
    EXPECT_EQ(platform::native_path("C:/a/../" + name), R"(\\?\C:\)" + name);
    EXPECT_EQ(platform::native_path("//server/share/" + name), R"(\\?\UNC\server\share\)" + name);
    EXPECT_EQ(platform::native_path("//?/C:/" + name), R"(\\?\C:\)" + name);
}

TEST(Win32, AFileThatAnotherHoldsIsNeitherReadNorReplaced) {
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("held");
    const platform::scoped_handle holder =
        platform::create_new_file(utf8_to_utf16(path), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(platform::read_file(path).status, platform::read_status::unreadable);
    EXPECT_FALSE(platform::replace_file(path, "new"));
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()), ::testing::UnorderedElementsAre(".", "..", "held"));
}

TEST(Win32, AFileThatAnotherHoldsOnlyBrieflyIsReplaced) {
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("held");
    platform::scoped_handle holder = platform::create_new_file(utf8_to_utf16(path), FILE_ATTRIBUTE_NORMAL);
    const std::size_t entries_without_draft = lmg_util::list_folder(sandbox.folder()).size();
    const std::jthread scanner([&](const std::stop_token& test) {
        while (!test.stop_requested() &&
               lmg_util::list_folder(sandbox.folder()).size() == entries_without_draft) {
        }
        ::Sleep(100);
        holder.reset();
    });

    ASSERT_TRUE(platform::replace_file(path, "new"));
    EXPECT_EQ(fixtures::read_file(path), "new");
}

TEST(Win32, OnlyAFileOnADiskIsReadOrReplaced) {
    const fixtures::sandbox sandbox;
    const std::wstring pipe_name =
        LR"(\\.\pipe\kova-)" + utf8_to_utf16(lmg_util::guid_to_string(lmg_util::create_guid()));
    const platform::scoped_handle pipe = platform::adopt(::CreateNamedPipeW(
        pipe_name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr));
    const platform::scoped_handle read = platform::adopt(::CreateEventW(nullptr, true, false, nullptr));
    ASSERT_TRUE(pipe && read);
    const std::jthread writer([&] {
        constexpr std::string_view text = "first\nmore to come";
        DWORD count = 0;
        ::ConnectNamedPipe(pipe.get(), nullptr);
        ::WriteFile(pipe.get(), text.data(), text.size(), &count, nullptr);
        ::WaitForSingleObject(read.get(), 5000);
        ::DisconnectNamedPipe(pipe.get());
    });
    const platform::file_contents line =
        platform::read_file(utf16_to_utf8(pipe_name), platform::read_extent::first_line);
    ::SetEvent(read.get());
    EXPECT_EQ(line.status, platform::read_status::unreadable);

    const std::string folder = sandbox.path("folder");
    ASSERT_TRUE(platform::create_folder(folder));
    for (const std::string& path : {std::string("NUL"), folder}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platform::read_file(path).status, platform::read_status::unreadable);
        EXPECT_FALSE(platform::replace_file(path, "new"));
    }
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()),
                ::testing::UnorderedElementsAre(".", "..", "folder"));
}

/// What ReadFile has read while it stood in for the system's.
std::size_t bytes_read = 0;
BOOL(WINAPI* system_read)(HANDLE, void*, DWORD, DWORD*, OVERLAPPED*) = nullptr;

BOOL WINAPI counting_read(HANDLE file, void* buffer, DWORD size, DWORD* count, OVERLAPPED* overlapped) {
    const BOOL read = system_read(file, buffer, size, count, overlapped);
    bytes_read += read && count != nullptr ? *count : 0;
    return read;
}

// Past the first line, there is much more that is not read.
TEST(Win32, AFirstLineIsReadNoFurther) {
    constexpr std::size_t block = 16384;
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("options");
    fixtures::write_file(path, "first\n" + std::string(100 * block, 'x'));
    DWORD protection = 0;
    ASSERT_TRUE(::VirtualProtect(&imported_read, sizeof(void*), PAGE_READWRITE, &protection));
    system_read = std::exchange(imported_read, counting_read);
    const platform::file_contents line = platform::read_file(path, platform::read_extent::first_line);
    imported_read = system_read;

    ASSERT_LE(bytes_read, 2 * block);
    EXPECT_EQ(line.bytes, "first\n");
}

/// What each file held when it was flushed, under the name that it had then.
std::vector<std::pair<std::string, std::string>> flushed_files;
BOOL(WINAPI* system_flush)(HANDLE) = nullptr;

BOOL WINAPI noting_flush(HANDLE file) {
    std::wstring name(MAX_PATH, L'\0');
    name.resize(::GetFinalPathNameByHandleW(file, name.data(), MAX_PATH, FILE_NAME_NORMALIZED));
    std::string bytes(4096, '\0');
    DWORD count = 0;
    ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    bytes.resize(::ReadFile(file, bytes.data(), bytes.size(), &count, nullptr) ? count : 0);
    flushed_files.emplace_back(utf16_to_utf8(name), bytes);
    return system_flush(file);
}

TEST(Win32, AReplacementIsOnTheDiskBeforeItTakesTheName) {
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("options");
    fixtures::write_file(path, "old");
    DWORD protection = 0;
    ASSERT_TRUE(::VirtualProtect(&imported_flush, sizeof(void*), PAGE_READWRITE, &protection));
    system_flush = std::exchange(imported_flush, noting_flush);
    const bool replaced = platform::replace_file(path, "new");
    imported_flush = system_flush;

    ASSERT_TRUE(replaced);
    ASSERT_EQ(flushed_files.size(), 1U);
    EXPECT_THAT(flushed_files[0].first, ::testing::EndsWith(".tmp"));
    EXPECT_EQ(flushed_files[0].second, "new");
}

TEST(Win32, AReadOnlyFileIsNotReplaced) {
    const fixtures::sandbox sandbox;
    const std::string path = sandbox.path("options");
    fixtures::write_file(path, "old");
    ASSERT_TRUE(::SetFileAttributesW(utf8_to_utf16(path).c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(platform::replace_file(path, "new"));
    EXPECT_EQ(fixtures::read_file(path), "old");
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()),
                ::testing::UnorderedElementsAre(".", "..", "options"));
    ::SetFileAttributesW(utf8_to_utf16(path).c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the sandbox goes
}

BOOL WINAPI failing_write(HANDLE /*file*/, const void* /*bytes*/, DWORD /*size*/, DWORD* /*count*/,
                          OVERLAPPED* /*overlapped*/) {
    ::SetLastError(ERROR_DISK_FULL);
    return false;
}

// Until the replacement is whole, readers find no file, and one that fails leaves none.
TEST(Win32, AFileThatWasNotThereIsNotMadeByAReplacementThatFails) {
    const fixtures::sandbox sandbox;
    DWORD protection = 0;
    ASSERT_TRUE(::VirtualProtect(&imported_write, sizeof(void*), PAGE_READWRITE, &protection));
    const auto system_write = std::exchange(imported_write, failing_write);
    const bool replaced = platform::replace_file(sandbox.path("options"), "new");
    imported_write = system_write;

    EXPECT_FALSE(replaced);
    EXPECT_THAT(lmg_util::list_folder(sandbox.folder()), ::testing::UnorderedElementsAre(".", ".."));
}

void WINAPI noon_in_2040(FILETIME* time) {
    const SYSTEMTIME noon{2040, 7, 0, 1, 12, 0, 5, 999};
    ::SystemTimeToFileTime(&noon, time);
}

TEST(Win32, TheClockGoesOnAfter2038) {
    DWORD protection = 0;
    ASSERT_TRUE(::VirtualProtect(&imported_system_time, sizeof(void*), PAGE_READWRITE, &protection));
    const auto real = std::exchange(imported_system_time, noon_in_2040);
    const ptime now = lmg_util::utc_now();
    imported_system_time = real;

    EXPECT_TRUE(now == ptime({2040, 7, 1}, {12, 0, 5})) << now.date().year();
}

TEST(Win32, LocalTimeDiffersFromUtcByTheBiasOfTheZone) {
    TIME_ZONE_INFORMATION zone;
    const bool is_summer = ::GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
    const boost::posix_time::time_duration bias(
        0, zone.Bias + (is_summer ? zone.DaylightBias : zone.StandardBias), 0);
    SYSTEMTIME now;
    ::GetSystemTime(&now);
    const ptime utc({now.wYear, now.wMonth, now.wDay}, {now.wHour, now.wMinute, now.wSecond});

    EXPECT_TRUE(lmg_util::utc_to_local(utc) == utc - bias);
}

}  // namespace
