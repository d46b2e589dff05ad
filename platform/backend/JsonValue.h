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

enum class Kind : unsigned char { Null, Bool, Int, Unsigned, Float, String, Array, Object };

// The parser's tape, as the walks read it in place. Its format is the parser's own (JsonValue.cpp checks
// the constants below against it): one 64-bit word per value with the type in the top byte; a string's word
// holds the string's place in the string buffer, where a 32-bit length leads the text; the word opening an
// array or object holds the index just past its end; a number takes a second word.
struct Tape {
    const std::uint64_t* words = nullptr;
    const unsigned char* strings = nullptr;

    static constexpr unsigned char arrayStart = '[', objectStart = '{', string = '"', int64 = 'l', uint64 = 'u',
                                   float64 = 'd', trueValue = 't', falseValue = 'f';
    static constexpr std::uint64_t payloadMask = 0x00FFFFFFFFFFFFFFULL;

    static unsigned char type(std::uint64_t word) { return static_cast<unsigned char>(word >> 56); }
    // The type of the value whose word is `word`, looked up in a table: the walks read it for every item,
    // and a switch there is a branch that mispredicts.
    static Kind kind(std::uint64_t word) {
        static constexpr std::array<Kind, 256> kinds = [] {
            std::array<Kind, 256> table{};  // Null for every other byte
            table[trueValue] = table[falseValue] = Kind::Bool;
            table[int64] = Kind::Int;
            table[uint64] = Kind::Unsigned;
            table[float64] = Kind::Float;
            table[string] = Kind::String;
            table[arrayStart] = Kind::Array;
            table[objectStart] = Kind::Object;
            return table;
        }();
        return kinds[type(word)];
    }
    // The index just past the value at `index`.
    std::size_t after(std::size_t index) const {
        const std::uint64_t word = words[index];
        switch (type(word)) {
            case arrayStart:
            case objectStart: return static_cast<std::uint32_t>(word);
            case int64:
            case uint64:
            case float64: return index + 2;
            default: return index + 1;
        }
    }
    // The text of the string at `index`.
    std::string_view text(std::size_t index) const {
        const unsigned char* at = strings + (words[index] & payloadMask);
        std::uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
};

}  // namespace detail

class JsonValue {
public:
    using Kind = detail::Kind;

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

    // A handle is the parser's reference to a value: the document, then the value's index on the tape
    // (JsonValue.cpp checks the layout). The walks move along the tape by changing the index alone.
    static std::size_t indexOf(const Handle& handle) {
        std::size_t index = 0;
        std::memcpy(&index, handle.data() + sizeof(void*), sizeof index);
        return index;
    }
    static Handle at(Handle handle, std::size_t index) {
        std::memcpy(handle.data() + sizeof(void*), &index, sizeof index);
        return handle;
    }
    // The walks over entries and members, in the header so that a step costs no call: `at` is a place on the
    // tape, as a value's handle is (an entry, or a member's key). `load` reads the item there; `step` moves
    // to the next and reads it unless that is `end`.
    static void load(const detail::Tape& tape, const Handle& at, JsonValue& entry) {
        entry.handle_ = at;
        entry.kind_ = detail::Tape::kind(tape.words[indexOf(at)]);
    }
    static void load(const detail::Tape& tape, const Handle& at, Member& member);  // below Member
    static void step(const detail::Tape& tape, Handle& at, const Handle& end, JsonValue& entry) {
        at = JsonValue::at(at, tape.after(indexOf(at)));
        if (!same(at, end)) load(tape, at, entry);
    }
    static void step(const detail::Tape& tape, Handle& at, const Handle& end, Member& member);

    Handle handle_{};
    Kind kind_ = Kind::Null;
    std::shared_ptr<const detail::ParsedText> keep_;  // set only where this view owns its text
};

struct JsonValue::Member {
    std::string_view key;
    JsonValue value;
};

inline void JsonValue::load(const detail::Tape& tape, const Handle& at, Member& member) {
    const std::size_t key = indexOf(at);
    member.key = tape.text(key);
    member.value.handle_ = JsonValue::at(at, key + 1);
    member.value.kind_ = detail::Tape::kind(tape.words[key + 1]);
}

inline void JsonValue::step(const detail::Tape& tape, Handle& at, const Handle& end, Member& member) {
    at = JsonValue::at(at, tape.after(indexOf(at) + 1));  // past the key and its value
    if (!same(at, end)) load(tape, at, member);
}

// A walk over the entries of an array (JsonValue) or the members of an object (Member), in the order of the
// text, that allocates nothing and reads the parser's tape in place. Valid while the value it came from is.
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
            step(tape_, at_, end_, item_);
            return *this;
        }
        bool operator==(const iterator& other) const { return same(at_, other.at_); }

    private:
        friend class Walk;
        iterator(const detail::Tape& tape, const Handle& at, const Handle& end) : tape_(tape), at_(at), end_(end) {
            if (!same(at_, end_)) load(tape_, at_, item_);
        }
        detail::Tape tape_;
        Handle at_, end_;
        Item item_{};
    };

    iterator begin() const { return iterator(tape_, begin_, end_); }
    iterator end() const { return iterator(tape_, end_, end_); }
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
    Walk() = default;
    Walk(const detail::Tape& tape, const Handle& begin, const Handle& end, std::size_t size)
        : tape_(tape), begin_(begin), end_(end), size_(size) {}
    detail::Tape tape_;
    Handle begin_{}, end_{};
    std::size_t size_ = 0;
};

}  // namespace backend
