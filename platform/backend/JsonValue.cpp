#include "backend/JsonValue.h"

#include <cmath>
#include <cstddef>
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
using simdjson::internal::tape_ref;

// The number at `handle` as an Int when it is integral and in range; the value is read off the tape
// directly, as the parser's own getters do once they have checked the type, which `kind` already has.
template <typename Int>
bool integral(const JsonValue::Handle& handle, JsonValue::Kind kind, Int& out) {
    const simdjson::internal::tape_ref tape = detail::tapeOf(handle);
    switch (kind) {
        case JsonValue::Kind::Int: {
            const auto i = tape.next_tape_value<std::int64_t>();
            if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return false;
            out = static_cast<Int>(i);
            return true;
        }
        case JsonValue::Kind::Unsigned: {
            const auto u = tape.next_tape_value<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
            out = static_cast<Int>(u);
            return true;
        }
        case JsonValue::Kind::Float: {
            const auto d = tape.next_tape_value<double>();
            if (!std::isfinite(d) || d != std::floor(d)) return false;
            // Compare in double; the limits of 64-bit integers are exact powers of two there.
            if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
                d >= -static_cast<double>(std::numeric_limits<Int>::min())) {
                return false;
            }
            out = static_cast<Int>(d);
            return true;
        }
        default: return false;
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

// The walks read the tape in the header, by the parser's format and handle layout; they are checked here.
using simdjson::internal::tape_type;
static_assert(detail::Tape::arrayStart == static_cast<unsigned char>(tape_type::START_ARRAY) &&
              detail::Tape::objectStart == static_cast<unsigned char>(tape_type::START_OBJECT) &&
              detail::Tape::string == static_cast<unsigned char>(tape_type::STRING) &&
              detail::Tape::int64 == static_cast<unsigned char>(tape_type::INT64) &&
              detail::Tape::uint64 == static_cast<unsigned char>(tape_type::UINT64) &&
              detail::Tape::float64 == static_cast<unsigned char>(tape_type::DOUBLE) &&
              detail::Tape::trueValue == static_cast<unsigned char>(tape_type::TRUE_VALUE) &&
              detail::Tape::falseValue == static_cast<unsigned char>(tape_type::FALSE_VALUE) &&
              detail::Tape::payloadMask == simdjson::internal::JSON_VALUE_MASK);
static_assert(std::is_standard_layout_v<tape_ref> && offsetof(tape_ref, doc) == 0 &&
              offsetof(tape_ref, json_index) == sizeof(void*) && sizeof(tape_ref::json_index) == sizeof(std::size_t));

detail::Tape tapeOfDocument(const simdjson::dom::document* doc) { return {doc->tape.get(), doc->string_buf.get()}; }

// Where a walk over the items of the container at `handle` runs: from its first item to its end.
struct Items {
    detail::Tape tape;
    JsonValue::Handle begin, end;
};

Items itemsOf(const JsonValue::Handle& handle) {
    const tape_ref at = detail::tapeOf(handle);
    return {tapeOfDocument(at.doc), detail::handleOf(tape_ref(at.doc, at.json_index + 1)),
            detail::handleOf(tape_ref(at.doc, at.after_element() - 1))};
}

}  // namespace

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
    element member;
    if (kind_ != Kind::Object || detail::element(handle_).get_object().value_unsafe().at_key(key).get(member) !=
                                     simdjson::SUCCESS) {
        return std::nullopt;
    }
    return derived(detail::handleOf(member), detail::kindOf(member));
}

JsonValue::Entries JsonValue::entries() const {
    if (kind_ != Kind::Array) return {};
    const Items items = itemsOf(handle_);
    return Entries(items.tape, items.begin, items.end, size());
}

JsonValue::Members JsonValue::members() const {
    if (kind_ != Kind::Object) return {};
    const Items items = itemsOf(handle_);
    return Members(items.tape, items.begin, items.end, size());
}

std::size_t JsonValue::size() const {
    if (kind_ == Kind::Array) return detail::element(handle_).get_array().value_unsafe().size();
    if (kind_ == Kind::Object) return detail::element(handle_).get_object().value_unsafe().size();
    return 0;
}

// The reads below go by the type the view already knows, so a mismatch costs no look at the text.
std::optional<std::string_view> JsonValue::string() const {
    if (kind_ != Kind::String) return std::nullopt;
    const tape_ref tape = detail::tapeOf(handle_);
    return tapeOfDocument(tape.doc).text(tape.json_index);
}

bool JsonValue::get(bool& out) const {
    if (kind_ != Kind::Bool) return false;
    out = detail::element(handle_).get_bool().value_unsafe();
    return true;
}

bool JsonValue::get(int& out) const { return integral(handle_, kind_, out); }

bool JsonValue::get(std::int64_t& out) const { return integral(handle_, kind_, out); }

bool JsonValue::get(double& out) const {
    const simdjson::internal::tape_ref tape = detail::tapeOf(handle_);
    switch (kind_) {
        case Kind::Int: out = static_cast<double>(tape.next_tape_value<std::int64_t>()); return true;
        case Kind::Unsigned: out = static_cast<double>(tape.next_tape_value<std::uint64_t>()); return true;
        case Kind::Float: out = tape.next_tape_value<double>(); return true;
        default: return false;
    }
}

// The null value may have no text (see JsonValue()); every other read below checks the type first.
std::string JsonValue::json() const { return isNull() ? "null" : simdjson::minify(detail::element(handle_)); }

nlohmann::json JsonValue::toNlohmann() const { return isNull() ? nullptr : convert(detail::element(handle_)); }

}  // namespace backend
