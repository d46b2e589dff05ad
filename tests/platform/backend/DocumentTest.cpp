/*
 * Checks how a Document is read, whether it comes from text through parse() or from a ready
 * nlohmann value, and whether it is asked through its typed getters, value() or view(). Several
 * tests share one sample text, so a change to a field there can change what more than one of them
 * expects. The getters return optionals: a wrong type, a missing name or refused text gives an
 * empty one and no exception. Tests of refused text keep a logging::Capture open across the parse,
 * because the warning is part of the contract along with the null document.
 */
#include "backend/Document.h"

#include <gtest/gtest.h>

#include "log/Log.h"

using backend::Document;

namespace {

// Holds a field for each case the getters must tell apart: "big" does not fit a 32-bit int,
// "whole" is a float with an integral value, "mixed" spoils a string list with a number, and
// "cards" puts null and 7 between objects.
const char* const sample = R"({
  "name": "Cover Drive", "level": 3, "big": 9000000000, "ratio": 2.5, "whole": 4.0, "active": true,
  "nothing": null, "nested": {"inner": "yes"}, "tags": ["a", "b"], "mixed": ["a", 1],
  "cards": [{"name": "x"}, null, 7, {"name": "y"}], "negative": -12
})";

}  // namespace

TEST(Document, TypedReadsReturnTheValueOnlyForTheirOwnType) {
    const Document doc = Document::parse(sample);
    EXPECT_EQ(doc.getString("name"), "Cover Drive");
    EXPECT_EQ(doc.getInt("level"), 3);
    EXPECT_EQ(doc.getInt("negative"), -12);
    EXPECT_EQ(doc.getInt("whole"), 4);  // an integral float counts
    EXPECT_EQ(doc.getLong("big"), 9000000000LL);
    EXPECT_EQ(doc.getFloat("ratio"), 2.5);
    // Numbers widen one way only: the integer 3 also reads as 3.0, while 2.5 does not read as an
    // int.
    EXPECT_EQ(doc.getFloat("level"), 3.0);
    EXPECT_EQ(doc.getBool("active"), true);
    EXPECT_EQ(doc.getDocument("nested")->getString("inner"), "yes");
    EXPECT_EQ(doc.getStringList("tags"), (std::vector<std::string>{"a", "b"}));

    // Wrong type or missing: absent, never an exception.
    EXPECT_FALSE(doc.getString("level"));
    EXPECT_FALSE(doc.getInt("name"));
    EXPECT_FALSE(doc.getInt("big"));    // out of int range
    EXPECT_FALSE(doc.getInt("ratio"));  // not integral
    EXPECT_FALSE(doc.getBool("level"));
    EXPECT_FALSE(doc.getDocument("tags"));
    // One entry of another type voids the whole list; there is no partial result holding just "a".
    EXPECT_FALSE(doc.getStringList("mixed"));
    EXPECT_FALSE(doc.getString("nothing"));
    EXPECT_FALSE(doc.getString("missing"));
    EXPECT_FALSE(doc.getDocumentList("name"));
    // has() asks whether the name is there, so a member that is null counts, although getString()
    // finds nothing in it.
    EXPECT_TRUE(doc.has("nothing"));
    EXPECT_FALSE(doc.has("missing"));
}

TEST(Document, DocumentListKeepsPositionsAndReadsNonObjectsAsNull) {
    const auto cards = Document::parse(sample).getDocumentList("cards");
    ASSERT_TRUE(cards);
    // The null and the 7 keep their places as null documents. If they were dropped, the "y" card
    // would move from index 3 to index 1 and positions would no longer match the answer.
    ASSERT_EQ(cards->size(), 4u);
    EXPECT_EQ((*cards)[0].getString("name"), "x");
    EXPECT_TRUE((*cards)[1].isNull());
    EXPECT_TRUE((*cards)[2].isNull());
    EXPECT_EQ((*cards)[3].getString("name"), "y");
}

TEST(Document, NestedDocumentsOutliveTheirParent) {
    std::optional<Document> inner;
    {
        const Document doc = Document::parse(sample);
        inner = doc.getDocument("nested");
    }
    // The parent is destroyed by now, so the nested document has to keep the data it reads from
    // alive by itself.
    EXPECT_EQ(inner->getString("inner"), "yes");
    EXPECT_EQ(inner->json(), R"({"inner":"yes"})");
}

TEST(Document, MalformedOrHostileTextReadsAsNoDataWithAWarning) {
    // The two hundred nested arrays are balanced, valid JSON, so only their depth can get them
    // refused. The bytes \xff\xfe are not valid UTF-8, and the other texts are empty or broken
    // off.
    const std::vector<std::string> cases = {
        "", "{", "{\"a\": }", "not json", "[1, 2", std::string(200, '[') + std::string(200, ']'),
        "{\"a\": \"\xff\xfe\"}",
    };
    for (const auto& text : cases) {
        // A fresh capture for each text, so that the warning of an earlier case cannot satisfy a
        // later one.
        logging::Capture capture;
        const Document doc = Document::parse(text);
        EXPECT_TRUE(doc.isNull()) << text;
        EXPECT_FALSE(doc.getString("a")) << text;
        EXPECT_TRUE(capture.contains("backend answer", logging::Level::Warning)) << text;
    }
}

TEST(Document, NonObjectAndNullDocumentsAnswerEveryReadAsAbsent) {
    // These are valid roots that are not objects, plus the default document. With no names to look
    // up, each read is absent, just as for a missing member.
    for (const Document& doc : {Document(), Document::parse("[1,2]"), Document::parse("\"text\""),
                                Document::parse("42")}) {
        EXPECT_FALSE(doc.getString("a"));
        EXPECT_FALSE(doc.getInt("a"));
        EXPECT_FALSE(doc.getDocument("a"));
        EXPECT_FALSE(doc.getDocumentList("a"));
        EXPECT_FALSE(doc.hasFields());
    }
    EXPECT_TRUE(Document().isNull());
    EXPECT_EQ(Document().json(), "null");
}

TEST(Document, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    // The depth includes the innermost {"leaf":1}, which is why both loops start at 1: nested(3)
    // gives {"a":{"a":{"leaf":1}}}.
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 1; i < depth; ++i) text += "{\"a\":";
        text += "{\"leaf\":1}";
        for (std::size_t i = 1; i < depth; ++i) text += "}";
        return text;
    };
    EXPECT_FALSE(Document::parse(nested(Document::maxDepth)).isNull());
    logging::Capture capture;
    // One level too many refuses the whole text; it is not cut off at the limit.
    EXPECT_TRUE(Document::parse(nested(Document::maxDepth + 1)).isNull());
    EXPECT_TRUE(capture.contains("nested too deeply", logging::Level::Warning));
}

// The nlohmann value of a document is what nlohmann's own parser makes of the same text, wherever in the
// answer it is taken and however often.
TEST(Document, ValueEqualsWhatNlohmannParsesFromTheSameText) {
    const Document doc = Document::parse(sample);
    EXPECT_EQ(doc.value(), nlohmann::json::parse(sample));
    EXPECT_EQ(&doc.value(), &Document(doc).value());  // made once, shared by copies
    // The kinds are checked apart from the equality above, because nlohmann compares an integer 4
    // and a float 4.0 as equal and would not notice a changed kind.
    EXPECT_TRUE(doc.value()["level"].is_number_unsigned());
    EXPECT_TRUE(doc.value()["negative"].is_number_integer());
    EXPECT_TRUE(doc.value()["whole"].is_number_float());
    EXPECT_EQ(doc.getDocument("nested")->value(), nlohmann::json::parse(R"({"inner":"yes"})"));
    EXPECT_TRUE(Document().value().is_null());
}

// A document built from a value reads exactly as one parsed from its text, and both views agree.
TEST(Document, BuiltAndParsedDocumentsReadAlike) {
    const nlohmann::json value = nlohmann::json::parse(sample);
    const Document built(value);
    const Document parsed = Document::parse(sample);
    for (const Document* doc : {&built, &parsed}) {
        EXPECT_EQ(doc->getString("name"), "Cover Drive");
        EXPECT_EQ(doc->getLong("big"), 9000000000LL);
        EXPECT_EQ(doc->getDocumentList("cards")->size(), 4u);
        EXPECT_EQ(doc->value(), value);
        const backend::JsonValue view = doc->view();
        ASSERT_TRUE(view.find("tags"));
        ASSERT_EQ(view.find("tags")->entries().size(), 2u);
        EXPECT_EQ(view.find("tags")->entries()[1].string(), "b");
        EXPECT_EQ(view.find("ratio")->number(), 2.5);
        EXPECT_FALSE(view.find("ratio")->integer());
        // A member that is null is found and holds a null value, whereas a missing one is not
        // found at all; callers can tell the two apart.
        EXPECT_TRUE(view.find("nothing")->isNull());
        EXPECT_FALSE(view.find("missing"));
    }
    // nlohmann's default object type sorts its names, so "a" is written before "b" although it was
    // given second.
    EXPECT_EQ(Document(nlohmann::json{{"b", 1}, {"a", {1, 2}}}).json(), R"({"a":[1,2],"b":1})");
}
