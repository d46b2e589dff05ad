#pragma once
// Typed reads of the members of one JSON object by wire name, for the record decoders of the player
// models. A member that is absent or JSON null keeps the record's default; a member of another type is a
// failure that names the member. The first failure is kept and later reads are skipped, so a decoder
// reads every field and checks ok() once at the end. Values are read in place from the parsed answer; the
// object's members are walked once, so reading many of them costs little more than reading one.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/JsonValue.h"
#include "backend/MemberIndex.h"

namespace com::tarnwickgames::data {

class FieldReader {
public:
    // Reads members of `object`; a value that is not an object fails at once.
    explicit FieldReader(const backend::JsonValue& object);

    // Absent or null members leave `out` unchanged.
    template <class T>
    FieldReader& optional(std::string_view key, T& out) {
        if (const auto v = present(key)) convert(key, *v, out);
        return *this;
    }

    // Absent or null members are a failure.
    template <class T>
    FieldReader& required(std::string_view key, T& out) {
        if (const auto v = present(key)) {
            convert(key, *v, out);
        } else if (ok()) {
            fail(key, "is missing");
        }
        return *this;
    }

    // Reads with a converter `bool(const backend::JsonValue&, T&)`; absent or null leaves `out` unchanged.
    template <class T, class Convert>
    FieldReader& optional(std::string_view key, T& out, Convert convert, std::string_view expected) {
        if (const auto v = present(key)) {
            if (!convert(*v, out)) fail(key, expected);
        }
        return *this;
    }

    // A nested record read by `decode` (`std::optional<T>(const backend::JsonValue&, std::string* error)`);
    // absent or null leaves `out` unchanged.
    template <class T, class Decode>
    FieldReader& optionalRecord(std::string_view key, T& out, Decode decode) {
        if (const auto v = present(key)) {
            std::string why;
            if (auto record = decode(*v, &why)) {
                out = std::move(*record);
            } else {
                failNested(key, why);
            }
        }
        return *this;
    }

    // A list of records read by `decode`; any entry that does not decode fails the whole list, naming it.
    // Absent or null leaves `out` unchanged. `decode` returns the record (as for optionalRecord) or reads it
    // into a default one already in the list (`bool(const backend::JsonValue&, T&, std::string* error)`),
    // which spares moving each record into place.
    template <class T, class Decode>
    FieldReader& optionalList(std::string_view key, std::vector<T>& out, Decode decode) {
        const auto v = present(key);
        if (!v) return *this;
        if (!v->isArray()) {
            fail(key, "expected a list");
            return *this;
        }
        const backend::JsonValue::Entries entries = v->entries();
        std::vector<T> list;
        list.reserve(entries.size());
        std::string why;
        for (const backend::JsonValue& entry : entries) {
            const std::size_t index = list.size();
            bool decoded = false;
            if constexpr (std::is_invocable_v<Decode, const backend::JsonValue&, T&, std::string*>) {
                decoded = decode(entry, list.emplace_back(), &why);
            } else if (auto record = decode(entry, &why)) {
                list.push_back(std::move(*record));
                decoded = true;
            }
            if (!decoded) {
                failNested(key, joinPath(indexed("", index), why));
                return *this;
            }
        }
        out = std::move(list);
        return *this;
    }

    // The member `key` when it is present and not null and no failure happened yet. (In the header, as are
    // the reads below: decoders call them once per member.)
    std::optional<backend::JsonValue> present(std::string_view key) const {
        if (!ok()) return std::nullopt;
        auto v = members_.find(key);
        if (!v || v->isNull()) return std::nullopt;
        return v;
    }

    // Records the first failure: "<key>: <what>"; with an empty key ": <what>" (the value itself failed).
    void fail(std::string_view key, std::string_view what);
    // Records a failure of a nested record under the member `key` (see joinPath).
    void failNested(std::string_view key, std::string_view nested);

    // Joins a member path and a nested failure: "cards" + "[3]: x" -> "cards[3]: x", "meta" + "coins: x" ->
    // "meta.coins: x", "playerInfo" + ": x" -> "playerInfo: x".
    static std::string joinPath(std::string_view prefix, std::string_view nested);
    // "<key>[<index>]".
    static std::string indexed(std::string_view key, std::size_t index);

    bool ok() const { return error_.empty(); }
    // The first failure, empty when there was none.
    const std::string& error() const { return error_; }

    // Value conversions shared by every decoder; each returns false on a type mismatch.
    static bool read(const backend::JsonValue& v, std::string& out) {
        const auto text = v.string();
        if (text) out.assign(*text);
        return text.has_value();
    }
    // Integral numbers in the range of int; a float with an integral value counts (some backends send 3.0).
    static bool read(const backend::JsonValue& v, int& out) { return v.get(out); }
    static bool read(const backend::JsonValue& v, bool& out) { return v.get(out); }
    // An array of strings; a null entry fails as any other non-string.
    static bool read(const backend::JsonValue& v, std::vector<std::string>& out);

    // Ends a failed decode of `record`: hands `reason` to `sink`, or logs it as an error when there is no
    // sink. Returns nullopt for the decoder to return.
    static std::nullopt_t report(std::string_view record, const std::string& reason, std::string* sink);
    // For a decoder that walks an object itself: true when `j` is one; otherwise reports the failure
    // (": expected an object", as a FieldReader over it would) and returns false.
    static bool isObject(const backend::JsonValue& j, std::string_view record, std::string* sink);

    // ASCII comparison ignoring letter case.
    static bool equalsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }

private:
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    // The failure of a value that is not an object.
    static std::string_view notAnObject(const backend::JsonValue& v) {
        return v.isNull() ? ": is null, expected an object" : ": expected an object";
    }

    template <class T>
    void convert(std::string_view key, const backend::JsonValue& v, T& out) {
        if (!read(v, out)) fail(key, expectation(out));
    }
    static std::string_view expectation(const std::string&) { return "expected a string"; }
    static std::string_view expectation(const int&) { return "expected an integer"; }
    static std::string_view expectation(const bool&) { return "expected a boolean"; }
    static std::string_view expectation(const std::vector<std::string>&) { return "expected a list of strings"; }

    backend::MemberIndex members_;
    std::string error_;
};

}  // namespace com::tarnwickgames::data
