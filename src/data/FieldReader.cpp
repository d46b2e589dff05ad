#include "data/FieldReader.h"

#include <cmath>
#include <limits>

#include "log/Log.h"

namespace com::tarnwickgames::data {

FieldReader::FieldReader(const nlohmann::json& object) : object_(&object) {
    if (!object.is_object()) error_ = object.is_null() ? ": is null, expected an object" : ": expected an object";
}

const nlohmann::json* FieldReader::present(std::string_view key) const {
    if (!ok()) return nullptr;
    auto it = object_->find(key);
    if (it == object_->end() || it->is_null()) return nullptr;
    return &*it;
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

std::string FieldReader::joinPath(std::string_view prefix, std::string_view nested) {
    std::string path(prefix);
    // A nested failure starts with ':' (the value itself), '[' (an index) or a member name.
    if (!nested.empty() && nested.front() != ':' && nested.front() != '[' && !prefix.empty()) path.push_back('.');
    path.append(nested);
    return path;
}

bool FieldReader::read(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

bool FieldReader::read(const nlohmann::json& v, int& out) {
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

bool FieldReader::read(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool FieldReader::read(const nlohmann::json& v, std::vector<std::string>& out) {
    if (!v.is_array()) return false;
    std::vector<std::string> list;
    list.reserve(v.size());
    for (const nlohmann::json& entry : v) {
        if (!entry.is_string()) return false;
        list.push_back(entry.get_ref<const std::string&>());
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

std::nullopt_t FieldReader::report(std::string_view record, const std::string& reason, std::string* sink) {
    if (sink != nullptr) {
        *sink = reason;
    } else {
        logging::error("cannot read " + joinPath(record, reason));
    }
    return std::nullopt;
}

}  // namespace com::tarnwickgames::data
