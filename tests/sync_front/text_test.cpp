#include <stdexcept>

#include "fixtures/throws.h"
#include "sync_front/number_text.h"
#include "sync_front/xml_reader.h"
#include "sync_front/xml_writer.h"

namespace KOVA {
namespace {

TEST(NumberText, TakesItsBaseFromThePrefix) {
    const struct {
        const char* text;
        long value;
        bool read_to_end;
    } cases[] = {
        {"-12", -12, true}, {"0X1f", 31, true}, {"017", 15, true},   {"019", 1, false},
        {"", 0, false},     {"x", 0, false},    {nullptr, 0, false}, {"-99999999999", INT32_MIN, true},
    };
    for (const auto& expected : cases) {
        bool read_to_end = !expected.read_to_end;
        EXPECT_EQ(string_to_int(expected.text, read_to_end), expected.value);
        EXPECT_EQ(read_to_end, expected.read_to_end) << expected.value;
    }
}

TEST(XmlWriter, ReplacesJustWhatXmlCannotHold) {
    const std::string kept = "\t\r\n \x7F\u0085é\uD7FF\uE000\U00010000\U0010FFFF";
    const std::pair<std::string, std::string> cases[] = {
        {kept, kept},
        {std::string("\0\x0B\x1F", 3), "\uFFFD\uFFFD\uFFFD"},
        {"\uFFFE\uFFFF", "\uFFFD\uFFFD"},
        {"caf\xE9", "caf\uFFFD"},
        {"\xE9<é\x80", "\uFFFD&lt;é\uFFFD"},
        {"\xC0\xBC", "\uFFFD\uFFFD"},                      // an overlong form
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last code point
    };
    for (const auto& [value, written] : cases) {
        std::string xml;
        append_attribute("<a b=", value, xml);
        EXPECT_EQ(xml, "<a b=\"" + written + '"');
        EXPECT_TRUE(read_xml(xml + "/>", [](xml_attributes) {})) << xml;
    }
}

TEST(XmlReader, AHandlersExceptionEndsAllCallsAndArrivesAfterTheParse) {
    int calls = 0;
    const auto on_start = [&](xml_attributes) {
        if (++calls == 2) {
            throw std::runtime_error("enough");
        }
    };
    EXPECT_THROW_TEXT(read_xml("<a><b/><c/></a>", on_start, [&] { ++calls; }), std::runtime_error, "enough");
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace KOVA
