#include "sync_front/xml_reader.h"

#include <exception>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <expat.h>

namespace KOVA {
namespace {

struct parse_state {
    XML_Parser parser;
    const std::function<void(xml_attributes)>& on_start;
    const std::function<void()>& on_end;
    std::vector<xml_attribute> attributes{};
    std::exception_ptr thrown{};
};

/// No exception may pass through expat, which may still call back after it was told to stop.
template <class Step>
void run_handler(void* user_data, const Step& step) noexcept {
    auto& state = *static_cast<parse_state*>(user_data);
    try {
        if (!state.thrown) {
            step(state);
        }
    } catch (...) {
        state.thrown = std::current_exception();
        XML_StopParser(state.parser, /*resumable=*/XML_FALSE);
    }
}

void XMLCALL start_element(void* user_data, const XML_Char* /*name*/, const XML_Char** names_and_values) {
    run_handler(user_data, [&](parse_state& state) {
        state.attributes.clear();
        for (const XML_Char** pair = names_and_values; *pair != nullptr; pair += 2) {
            state.attributes.push_back({pair[0], pair[1]});
        }
        state.on_start(state.attributes);
    });
}

void XMLCALL end_element(void* user_data, const XML_Char* /*name*/) {
    run_handler(user_data, [](parse_state& state) { state.on_end(); });
}

}  // namespace

bool read_xml(std::string_view text, const std::function<void(xml_attributes)>& on_start,
              const std::function<void()>& on_end) {
    if (!std::in_range<int>(text.size())) {
        return false;
    }
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    if (!parser) {
        throw std::bad_alloc();
    }
    parse_state state{parser.get(), on_start, on_end};
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), start_element, end_element);
    const XML_Status status = XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
    if (state.thrown) {
        std::rethrow_exception(state.thrown);
    }
    return status == XML_STATUS_OK;
}

}  // namespace KOVA
