/*
 * Gives the record readers shared checks and one form of error text. A reader keeps its first
 * failure as a path to the member plus a reason, and report hands that to the caller or logs it.
 */
#include "data/FieldReader.h"

#include "log/Log.h"

namespace com::tarnwickgames::data {

FieldReader::FieldReader(const backend::JsonValue& object) : members_(object) {
    // The reader starts out failed here, so later failures cannot replace this reason.
    if (!object.isObject()) error_ = notAnObject(object);
}

void FieldReader::fail(std::string_view key, std::string_view what) {
    if (!ok()) return;
    error_.reserve(key.size() + what.size() + 2);
    error_.append(key).append(": ").append(what);
}

void FieldReader::failNested(std::string_view key, std::string_view nested) {
    if (!ok()) return;
    error_ = joinPath(key, nested);
}

// A dot is added only before a member name: "card" with "name: is empty" gives "card.name: is
// empty", while "rewards" with "[2]: x" gives "rewards[2]: x".
std::string FieldReader::joinPath(std::string_view prefix, std::string_view nested) {
    std::string path(prefix);
    // A nested failure starts with ':' (the value itself), '[' (an index) or a member name.
    if (!nested.empty() && nested.front() != ':' && nested.front() != '[' && !prefix.empty()) path.push_back('.');
    path.append(nested);
    return path;
}

bool FieldReader::read(const backend::JsonValue& v, std::vector<std::string>& out) {
    if (!v.isArray()) return false;
    const backend::JsonValue::Entries entries = v.entries();
    // Collected apart from `out`, which stays unchanged when an entry is not text.
    std::vector<std::string> list;
    list.reserve(entries.size());
    for (const backend::JsonValue& entry : entries) {
        const auto text = entry.string();
        if (!text) return false;
        list.emplace_back(*text);
    }
    out = std::move(list);
    return true;
}

std::string FieldReader::indexed(std::string_view key, std::size_t index) {
    // Built by appending: GCC 12 misreads literal + std::string temporaries here as overlapping copies.
    std::string path(key);
    path.push_back('[');
    path.append(std::to_string(index));
    path.push_back(']');
    return path;
}

// Returns nullopt so that a fromJson can return the call itself. The sink gets the bare reason;
// only the log line adds the record name.
std::nullopt_t FieldReader::report(std::string_view record, const std::string& reason, std::string* sink) {
    if (sink != nullptr) {
        *sink = reason;
    } else {
        logging::error("cannot read " + joinPath(record, reason));
    }
    return std::nullopt;
}

bool FieldReader::isObject(const backend::JsonValue& j, std::string_view record, std::string* sink) {
    if (j.isObject()) return true;
    report(record, std::string(notAnObject(j)), sink);
    return false;
}

}  // namespace com::tarnwickgames::data
