#include "backend/JsonValue.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "backend/Document.h"
#include "backend/ParsedText.h"

namespace backend {
namespace detail {
namespace {

// One parser per thread: it keeps its buffers from one answer to the next. Its depth limit is the
// document's (the parser counts the whole text as one more level), so hostile nesting fails the parse
// instead of reaching recursive code.
simdjson::dom::parser& threadParser() {
    thread_local simdjson::dom::parser parser;
    thread_local bool limited = false;
    if (!limited) {
        limited = parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, Document::maxDepth + 1) == simdjson::SUCCESS;
    }
    return parser;
}

}  // namespace

std::shared_ptr<const ParsedText> ParsedText::parse(std::string_view text, bool* tooDeep) {
    auto parsed = std::make_shared<ParsedText>();
    const auto error = threadParser().parse_into_document(parsed->document, text.data(), text.size()).get(parsed->root);
    if (tooDeep != nullptr) *tooDeep = error == simdjson::DEPTH_ERROR;
    return error == simdjson::SUCCESS ? parsed : nullptr;
}

const std::shared_ptr<const ParsedText>& ParsedText::null() {
    static const std::shared_ptr<const ParsedText> text = parse("null");
    return text;
}

}  // namespace detail

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

template <typename Int>
std::optional<Int> integral(const element& e) {
    switch (e.type()) {
        case element_type::INT64: {
            const std::int64_t i = e.get_int64().value_unsafe();
            if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return std::nullopt;
            return static_cast<Int>(i);
        }
        case element_type::UINT64: {
            const std::uint64_t u = e.get_uint64().value_unsafe();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
            return static_cast<Int>(u);
        }
        case element_type::DOUBLE: {
            const double d = e.get_double().value_unsafe();
            if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
            // Compare in double; the limits of 64-bit integers are exact powers of two there.
            if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
                d >= -static_cast<double>(std::numeric_limits<Int>::min())) {
                return std::nullopt;
            }
            return static_cast<Int>(d);
        }
        default: return std::nullopt;
    }
}

nlohmann::json convert(const element& e) {
    switch (e.type()) {
        case element_type::NULL_VALUE: return nullptr;
        case element_type::BOOL: return e.get_bool().value_unsafe();
        case element_type::INT64: {
            // As nlohmann's own parser reads it: non-negative integers are unsigned.
            const std::int64_t i = e.get_int64().value_unsafe();
            return i >= 0 ? nlohmann::json(static_cast<std::uint64_t>(i)) : nlohmann::json(i);
        }
        case element_type::UINT64: return e.get_uint64().value_unsafe();
        case element_type::DOUBLE: return e.get_double().value_unsafe();
        case element_type::STRING: return std::string(e.get_string().value_unsafe());
        case element_type::ARRAY: {
            nlohmann::json list = nlohmann::json::array();
            const simdjson::dom::array entries = e.get_array().value_unsafe();
            for (const element entry : entries) list.push_back(convert(entry));
            return list;
        }
        case element_type::OBJECT: {
            nlohmann::json object = nlohmann::json::object();
            const simdjson::dom::object members = e.get_object().value_unsafe();
            for (const auto member : members) object[std::string(member.key)] = convert(member.value);
            return object;
        }
    }
    return nullptr;
}

// The walks keep the parser's own iterators in the opaque handles; each is a reference to a place in the
// text, as an element is.
template <class Iterator>
JsonValue::Handle handleOfIterator(const Iterator& it) {
    static_assert(sizeof(Iterator) == sizeof(JsonValue::Handle) && std::is_trivially_copyable_v<Iterator>);
    JsonValue::Handle handle{};
    std::memcpy(handle.data(), static_cast<const void*>(&it), sizeof it);
    return handle;
}

template <class Iterator>
Iterator iteratorOf(const JsonValue::Handle& handle) {
    Iterator it;
    std::memcpy(static_cast<void*>(&it), handle.data(), sizeof it);
    return it;
}

}  // namespace

JsonValue::JsonValue() : JsonValue(detail::handleOf(detail::ParsedText::null()->root), nullptr) {}

JsonValue::JsonValue(const nlohmann::json& value) {
    auto parsed = detail::ParsedText::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!parsed) parsed = detail::ParsedText::null();
    handle_ = detail::handleOf(parsed->root);
    kind_ = detail::kindOf(parsed->root);
    keep_ = std::move(parsed);
}

JsonValue::JsonValue(const Handle& handle, std::shared_ptr<const detail::ParsedText> keep)
    : JsonValue(handle, detail::kindOf(detail::element(handle)), std::move(keep)) {}

std::optional<JsonValue> JsonValue::find(std::string_view key) const {
    simdjson::dom::object object;
    element member;
    if (detail::element(handle_).get_object().get(object) != simdjson::SUCCESS ||
        object.at_key(key).get(member) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return derived(detail::handleOf(member), detail::kindOf(member));
}

JsonValue::Entries JsonValue::entries() const {
    simdjson::dom::array array;
    if (detail::element(handle_).get_array().get(array) != simdjson::SUCCESS) return Entries({}, {}, 0);
    return Entries(handleOfIterator(array.begin()), handleOfIterator(array.end()), array.size());
}

void JsonValue::load(const Handle& at, JsonValue& entry) {
    const element e = *iteratorOf<simdjson::dom::array::iterator>(at);
    entry.handle_ = at;  // an entry's place is the entry itself
    entry.kind_ = detail::kindOf(e);
}

void JsonValue::step(Handle& at, const Handle& end, JsonValue& entry) {
    auto it = iteratorOf<simdjson::dom::array::iterator>(at);
    at = handleOfIterator(++it);
    if (!same(at, end)) {
        entry.handle_ = at;
        entry.kind_ = detail::kindOf(*it);
    }
}

JsonValue::Members JsonValue::members() const {
    simdjson::dom::object object;
    if (detail::element(handle_).get_object().get(object) != simdjson::SUCCESS) return Members({}, {}, 0);
    return Members(handleOfIterator(object.begin()), handleOfIterator(object.end()), object.size());
}

namespace {

void read(const simdjson::dom::object::iterator& it, JsonValue::Member& member, JsonValue::Handle& value,
          JsonValue::Kind& kind) {
    const element e = it.value();
    member.key = it.key();
    value = detail::handleOf(e);
    kind = detail::kindOf(e);
}

}  // namespace

void JsonValue::load(const Handle& at, Member& member) {
    read(iteratorOf<simdjson::dom::object::iterator>(at), member, member.value.handle_, member.value.kind_);
}

void JsonValue::step(Handle& at, const Handle& end, Member& member) {
    auto it = iteratorOf<simdjson::dom::object::iterator>(at);
    at = handleOfIterator(++it);
    if (!same(at, end)) read(it, member, member.value.handle_, member.value.kind_);
}

std::size_t JsonValue::size() const {
    const element e = detail::element(handle_);
    if (e.is_array()) return e.get_array().value_unsafe().size();
    if (e.is_object()) return e.get_object().value_unsafe().size();
    return 0;
}

std::optional<std::string_view> JsonValue::string() const {
    std::string_view text;
    if (detail::element(handle_).get_string().get(text) != simdjson::SUCCESS) return std::nullopt;
    return text;
}

std::optional<bool> JsonValue::boolean() const {
    bool value = false;
    if (detail::element(handle_).get_bool().get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
}

std::optional<int> JsonValue::integer() const { return integral<int>(detail::element(handle_)); }

std::optional<std::int64_t> JsonValue::int64() const { return integral<std::int64_t>(detail::element(handle_)); }

std::optional<double> JsonValue::number() const {
    const element e = detail::element(handle_);
    switch (e.type()) {
        case element_type::INT64: return static_cast<double>(e.get_int64().value_unsafe());
        case element_type::UINT64: return static_cast<double>(e.get_uint64().value_unsafe());
        case element_type::DOUBLE: return e.get_double().value_unsafe();
        default: return std::nullopt;
    }
}

std::string JsonValue::json() const { return simdjson::minify(detail::element(handle_)); }

nlohmann::json JsonValue::toNlohmann() const { return convert(detail::element(handle_)); }

}  // namespace backend
