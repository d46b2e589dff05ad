// Fuzzes the answer-document reader: any bytes parsed as a backend answer, then every typed read,
// nested document and list walked, and the answer and push accessors on top of it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "backend/Document.h"
#include "backend/PushMessage.h"
#include "backend/Response.h"
#include "log/Log.h"

namespace {

void walk(const backend::Document& doc, int depth) {
    (void)doc.json();
    (void)doc.hasFields();
    if (depth > 8 || !doc.value().is_object()) return;
    for (const auto& [key, value] : doc.value().items()) {
        (void)doc.getString(key);
        (void)doc.getInt(key);
        (void)doc.getLong(key);
        (void)doc.getFloat(key);
        (void)doc.getBool(key);
        (void)doc.getStringList(key);
        if (const auto inner = doc.getDocument(key)) walk(*inner, depth + 1);
        if (const auto list = doc.getDocumentList(key)) {
            for (const auto& item : *list) walk(item, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    logging::setConsoleLevel(logging::Level::Silent);  // rejected inputs warn; keep the run quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const backend::Document doc = backend::Document::parse(text);
    walk(doc, 0);

    const backend::Response response("fuzz", doc);
    (void)response.hasErrors();
    walk(response.scriptData(), 0);
    walk(response.errorData(), 0);
    (void)response.userId();
    (void)response.newPlayer();

    const backend::PushMessage push(backend::PushKind::ChallengeTurnTaken, doc);
    (void)push.extCode();
    (void)push.challengeId();
    (void)push.summary();
    walk(push.data(), 0);
    return 0;
}
