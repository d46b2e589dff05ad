#pragma once
// A read-only view of one value inside a parsed backend answer, for the record decoders: type tests,
// members by name, list entries and the scalar itself, without copying the answer. A view made from a
// Document (Document::view) is valid while that document or a copy of it lives; one made from an
// nlohmann value owns a parsed copy of it, so decoders accept the values that tests and local code build.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace backend {

namespace detail {
struct ParsedText;
}  // namespace detail

class JsonValue {
public:
    enum class Kind : unsigned char { Null, Bool, Int, Unsigned, Float, String, Array, Object };

    // The JSON null. It refers to no text: every read goes by the type first.
    JsonValue() = default;
    // A parsed copy of `value` (implicit, so decoders read nlohmann values as well as answers).
    JsonValue(const nlohmann::json& value);  // NOLINT(google-explicit-constructor)
    // A parsed copy of what nlohmann builds from `init`, e.g. {{"name", "x"}, {"level", 2}}.
    JsonValue(nlohmann::json::initializer_list_t init) : JsonValue(nlohmann::json(init)) {}  // NOLINT

    Kind kind() const { return kind_; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isString() const { return kind() == Kind::String; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const {
        const Kind k = kind();
        return k == Kind::Int || k == Kind::Unsigned || k == Kind::Float;
    }

    struct Member;
    template <class Item>
    class Walk;
    using Entries = Walk<JsonValue>;
    using Members = Walk<Member>;

    // The member `key` of an object (of any type, null included): the first of that name; nullopt when
    // absent or not an object.
    std::optional<JsonValue> find(std::string_view key) const;
    // The entries of an array, in order, walked in place; none for anything else.
    Entries entries() const;
    // The members of an object, in the order of the text, walked in place; none for anything else.
    Members members() const;
    // Entries of an array or members of an object; 0 for anything else.
    std::size_t size() const;

    // The scalar itself when it is of that type. Integral numbers read only in range; a float with an
    // integral value counts as an integer (some backends send 3.0).
    std::optional<std::string_view> string() const;
    std::optional<bool> boolean() const { return read<bool>(); }
    std::optional<int> integer() const { return read<int>(); }
    std::optional<std::int64_t> int64() const { return read<std::int64_t>(); }
    std::optional<double> number() const { return read<double>(); }
    // The same reads into `out`, which is left as it was when the value is of another type. (The optional
    // forms are made inline from these: a small optional returned across a call is put together in memory
    // and read back whole, which stalls every read.)
    bool get(bool& out) const;
    bool get(int& out) const;
    bool get(std::int64_t& out) const;
    bool get(double& out) const;

    // Compact JSON text of the value.
    std::string json() const;
    // The value as an nlohmann value, for code that builds on it.
    nlohmann::json toNlohmann() const;

    using Handle = std::array<unsigned char, 16>;  // the parser's element reference, kept opaque here

private:
    friend class Document;
    friend class MemberIndex;

    JsonValue(const Handle& handle, Kind kind, std::shared_ptr<const detail::ParsedText> keep)
        : handle_(handle), kind_(kind), keep_(std::move(keep)) {}
    JsonValue(const Handle& handle, std::shared_ptr<const detail::ParsedText> keep);
    // A view of a value inside this one's text; it relies on the holder of that text, as every read does.
    static JsonValue derived(const Handle& handle) { return JsonValue(handle, nullptr); }
    static JsonValue derived(const Handle& handle, Kind kind) { return JsonValue(handle, kind, nullptr); }

    template <class T>
    std::optional<T> read() const {
        T value{};
        return get(value) ? std::optional<T>(value) : std::nullopt;
    }

    // Whether two handles are the same place (compared as words: a byte-wise compare is a library call).
    static bool same(const Handle& a, const Handle& b) {
        std::uint64_t x[2];
        std::uint64_t y[2];
        std::memcpy(x, a.data(), sizeof x);
        std::memcpy(y, b.data(), sizeof y);
        return x[0] == y[0] && x[1] == y[1];
    }

    // The walks over entries and members: `at` is a place in the text, as a value's handle is. `load` reads
    // the item there; `step` moves to the next and reads it unless that is `end`.
    static void load(const Handle& at, JsonValue& entry);
    static void load(const Handle& at, Member& member);
    static void step(Handle& at, const Handle& end, JsonValue& entry);
    static void step(Handle& at, const Handle& end, Member& member);

    Handle handle_{};
    Kind kind_ = Kind::Null;
    std::shared_ptr<const detail::ParsedText> keep_;  // set only where this view owns its text
};

struct JsonValue::Member {
    std::string_view key;
    JsonValue value;
};

// A walk over the entries of an array (JsonValue) or the members of an object (Member), in the order of the
// text, that allocates nothing: one call into the parser's tape per step. Valid while the value it came
// from is.
template <class Item>
class JsonValue::Walk {
public:
    class iterator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        const Item& operator*() const { return item_; }
        const Item* operator->() const { return &item_; }
        iterator& operator++() {
            step(at_, end_, item_);
            return *this;
        }
        bool operator==(const iterator& other) const { return same(at_, other.at_); }

    private:
        friend class Walk;
        iterator(const Handle& at, const Handle& end) : at_(at), end_(end) {
            if (!same(at_, end_)) load(at_, item_);
        }
        Handle at_, end_;
        Item item_{};
    };

    iterator begin() const { return iterator(begin_, end_); }
    iterator end() const { return iterator(end_, end_); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The item at `index` (which must be below size()), found by walking from the first.
    Item operator[](std::size_t index) const {
        auto it = begin();
        for (; index > 0; --index) ++it;
        return *it;
    }

private:
    friend class JsonValue;
    Walk(const Handle& begin, const Handle& end, std::size_t size) : begin_(begin), end_(end), size_(size) {}
    Handle begin_{}, end_{};
    std::size_t size_ = 0;
};

}  // namespace backend
