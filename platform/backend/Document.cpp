#include "backend/Document.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "log/Log.h"

namespace backend {
namespace {

template <typename Int>
std::optional<Int> integral(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
            return static_cast<Int>(u);
        }
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        // Compare in double; the limits of 64-bit integers are exact powers of two there.
        if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<Int>::min())) {
            return std::nullopt;
        }
        return static_cast<Int>(d);
    }
    return std::nullopt;
}

// Deepest bracket nesting of JSON text, strings skipped. Deeply nested values are refused before
// parsing: printing and copying them recurse.
std::size_t nestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Document::Document() : Document(nlohmann::json()) {}

Document::Document(nlohmann::json value)
    : root_(std::make_shared<const nlohmann::json>(std::move(value))), node_(root_.get()) {}

Document::Document(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
    : root_(std::move(root)), node_(node) {}

Document Document::parse(std::string_view text) {
    if (nestingDepth(text) > maxDepth) {
        logging::warn("backend answer is nested too deeply; read as no data");
        return Document();
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        logging::warn("backend answer is not valid JSON; read as no data");
        return Document();
    }
    return Document(std::move(value));
}

bool Document::isNull() const { return node_->is_null(); }

bool Document::hasFields() const { return node_->is_object() && !node_->empty(); }

bool Document::has(std::string_view key) const { return member(key) != nullptr; }

const nlohmann::json* Document::member(std::string_view key) const {
    if (!node_->is_object()) return nullptr;
    const auto it = node_->find(key);
    return it == node_->end() ? nullptr : &*it;
}

std::optional<std::string> Document::getString(std::string_view key) const {
    const auto* v = member(key);
    if (v == nullptr || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<int> Document::getInt(std::string_view key) const {
    const auto* v = member(key);
    return v == nullptr ? std::nullopt : integral<int>(*v);
}

std::optional<std::int64_t> Document::getLong(std::string_view key) const {
    const auto* v = member(key);
    return v == nullptr ? std::nullopt : integral<std::int64_t>(*v);
}

std::optional<double> Document::getFloat(std::string_view key) const {
    const auto* v = member(key);
    if (v == nullptr || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<bool> Document::getBool(std::string_view key) const {
    const auto* v = member(key);
    if (v == nullptr || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<Document> Document::getDocument(std::string_view key) const {
    const auto* v = member(key);
    if (v == nullptr || !v->is_object()) return std::nullopt;
    return Document(root_, v);
}

std::optional<std::vector<Document>> Document::getDocumentList(std::string_view key) const {
    const auto* v = member(key);
    if (v == nullptr || !v->is_array()) return std::nullopt;
    static const nlohmann::json null;
    std::vector<Document> list;
    list.reserve(v->size());
    for (const auto& item : *v) {
        list.push_back(item.is_object() ? Document(root_, &item) : Document(root_, &null));
    }
    return list;
}

std::optional<std::vector<std::string>> Document::getStringList(std::string_view key) const {
    const auto* v = member(key);
    if (v == nullptr || !v->is_array()) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(v->size());
    for (const auto& item : *v) {
        if (!item.is_string()) return std::nullopt;
        list.push_back(item.get<std::string>());
    }
    return list;
}

std::string Document::json() const {
    return node_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace backend
