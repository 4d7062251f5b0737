#include "search/smart_text/smart_text_search.h"

#include "search/saved_text/payload.h"

namespace kest_util {
namespace {

std::string write(const tag_criteria& tag) {
    return write_payload(tag.text);
}

unsigned read(std::string_view saved, unsigned position, tag_criteria& tag) {
    return read_payload(saved, position, tag.text);
}

std::string write(const file_criteria& file) {
    return write_payload(file.text);
}

unsigned read(std::string_view saved, unsigned position, file_criteria& file) {
    return read_payload(saved, position, file.text);
}

std::string write(const metadata_criteria& metadata) {
    return write_payload(metadata.text, metadata.field);
}

unsigned read(std::string_view saved, unsigned position, metadata_criteria& metadata) {
    return read_payload(saved, position, metadata.text, metadata.field);
}

std::string write(const date_criteria& date) {
    return write_serialized_pair(date.begin, date.end);
}

unsigned read(std::string_view saved, unsigned position, date_criteria& date) {
    return read_date_range(saved, position, date.begin, date.end);
}

std::string write(const all_criteria& all) {
    return write(all.tag) + write(all.file) + write(all.metadata) + write(all.date);
}

unsigned read(std::string_view saved, unsigned position, all_criteria& all) {
    position = read(saved, position, all.tag);
    position = read(saved, position, all.file);
    position = read(saved, position, all.metadata);
    return read(saved, position, all.date);
}

}  // namespace

std::string text_search_criteria::to_string() const {
    std::string saved = write_payload(kind);
    with_criteria_class(kind, [&]<class Criteria>(const Criteria&) { saved += write(get<Criteria>()); });
    return saved;
}

unsigned text_search_criteria::from_string(std::string_view saved, unsigned position) {
    text_search_criteria result;
    position = read_payload(saved, position, result.kind);
    with_criteria_class(result.kind, [&](auto criteria) {
        position = read(saved, position, criteria);
        result.set(criteria);
    });
    *this = std::move(result);
    return position;
}

bool text_search_criteria::operator==(const text_search_criteria& other) const {
    bool equal = false;
    with_criteria_class(kind, [&]<class Criteria>(const Criteria&) {
        equal = kind == other.kind && get<Criteria>() == other.get<Criteria>();
    });
    return equal;
}

std::string smart_text_token::to_string() const {
    switch (kind) {
        case token_kind::criterion:
            return write_payload(kind, get<text_search_criteria>());
        case token_kind::operation:
            return write_payload(kind, get<operator_criteria>().op);
    }
    return write_payload(kind);
}

unsigned smart_text_token::from_string(std::string_view saved, unsigned position) {
    smart_text_token result;
    position = read_payload(saved, position, result.kind);
    if (result.kind == token_kind::criterion) {
        text_search_criteria criteria;
        position = read_payload(saved, position, criteria);
        result.set(criteria);
    } else if (result.kind == token_kind::operation) {
        operator_criteria operation;
        position = read_payload(saved, position, operation.op);
        result.set(operation);
    }
    *this = std::move(result);
    return position;
}

bool smart_text_token::operator==(const smart_text_token& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
        case token_kind::criterion:
            return get<text_search_criteria>() == other.get<text_search_criteria>();
        case token_kind::operation:
            return get<operator_criteria>() == other.get<operator_criteria>();
    }
    return false;
}

std::string smart_text_search::to_string() const {
    return write_sequence(tokens) + write_payload(text);
}

unsigned smart_text_search::from_string(std::string_view saved, unsigned position) {
    smart_text_search result;
    position = read_sequence(saved, position, result.tokens);
    position = read_payload(saved, position, result.text);
    std::erase_if(result.tokens, [](const smart_text_token& token) {
        return token.kind != token_kind::criterion && token.kind != token_kind::operation;
    });
    *this = std::move(result);
    return position;
}

}  // namespace kest_util
