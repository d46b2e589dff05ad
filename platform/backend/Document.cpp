/*
 * Wraps parsed JSON as a document: a shared pointer to the whole parsed text plus the handle of
 * one value inside it. The named getters look a member up through member() and then ask it for the
 * wanted type, so a missing member and one of another type both end as nullopt. Nested documents
 * share root_, which keeps the entire answer alive as long as one of them remains. value() builds
 * a converted copy and caches it in that shared root.
 */
#include "backend/Document.h"

#include "backend/ParsedText.h"
#include "log/Log.h"

namespace backend {

// Even with no data root_ and node_ are set, to the shared null text, so readers need no check for
// an empty root_.
Document::Document() : Document(detail::ParsedText::null(), detail::handleOf(detail::ParsedText::null()->root)) {}

Document::Document(const nlohmann::json& value) : Document() {
    const JsonValue parsed(value);
    root_ = parsed.keep_;
    node_ = parsed.handle_;
}

Document::Document(std::shared_ptr<const detail::ParsedText> root, const JsonValue::Handle& node)
    : root_(std::move(root)), node_(node) {}

Document Document::parse(std::string_view text) {
    bool tooDeep = false;
    auto parsed = detail::ParsedText::parse(text, &tooDeep);
    if (!parsed) {
        logging::warn(tooDeep ? "backend answer is nested too deeply; read as no data"
                              : "backend answer is not valid JSON; read as no data");
        return Document();
    }
    // Taken before the move below: argument evaluation order is unspecified, so parsed could
    // already be empty there.
    const auto root = detail::handleOf(parsed->root);
    return Document(std::move(parsed), root);
}

bool Document::isNull() const { return view().isNull(); }

bool Document::hasFields() const {
    const JsonValue v = view();
    return v.isObject() && v.size() > 0;
}

bool Document::has(std::string_view key) const { return member(key).has_value(); }

// The value gets no owner here, since root_ holds the text while a getter reads; getDocument() and
// getDocumentList() pair the handle with root_ again.
std::optional<JsonValue> Document::member(std::string_view key) const {
    return JsonValue(node_, nullptr).find(key);
}

std::optional<std::string> Document::getString(std::string_view key) const {
    const auto v = member(key);
    const auto text = v ? v->string() : std::nullopt;
    return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

std::optional<int> Document::getInt(std::string_view key) const {
    const auto v = member(key);
    return v ? v->integer() : std::nullopt;
}

std::optional<std::int64_t> Document::getLong(std::string_view key) const {
    const auto v = member(key);
    return v ? v->int64() : std::nullopt;
}

std::optional<double> Document::getFloat(std::string_view key) const {
    const auto v = member(key);
    return v ? v->number() : std::nullopt;
}

std::optional<bool> Document::getBool(std::string_view key) const {
    const auto v = member(key);
    return v ? v->boolean() : std::nullopt;
}

std::optional<Document> Document::getDocument(std::string_view key) const {
    const auto v = member(key);
    if (!v || !v->isObject()) return std::nullopt;
    return Document(root_, v->handle_);
}

std::optional<std::vector<Document>> Document::getDocumentList(std::string_view key) const {
    const auto v = member(key);
    if (!v || !v->isArray()) return std::nullopt;
    const JsonValue::Handle null = detail::handleOf(detail::ParsedText::null()->root);
    std::vector<Document> list;
    list.reserve(v->size());
    // For [1, {"a": 2}] the list holds a null document, then the object.
    for (const JsonValue& item : v->entries()) list.push_back(Document(root_, item.isObject() ? item.handle_ : null));
    return list;
}

std::optional<std::vector<std::string>> Document::getStringList(std::string_view key) const {
    const auto v = member(key);
    if (!v || !v->isArray()) return std::nullopt;
    std::vector<std::string> list;
    list.reserve(v->size());
    for (const JsonValue& item : v->entries()) {
        const auto text = item.string();
        // So ["a", 1] gives nullopt, while [] gives an empty list.
        if (!text) return std::nullopt;
        list.emplace_back(*text);
    }
    return list;
}

std::string Document::json() const { return view().json(); }

const nlohmann::json& Document::value() const {
    // Documents sharing a root share this cache, so lookup and conversion happen under its lock.
    // The unique_ptr keeps the returned reference valid while other entries are added.
    const std::lock_guard lock(root_->convertedLock);
    auto& converted = root_->converted[node_];
    if (!converted) converted = std::make_unique<const nlohmann::json>(view().toNlohmann());
    return *converted;
}

}  // namespace backend
