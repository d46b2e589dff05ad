// Walking entries and members in place, and looking members up through a member index.

#include "backend/JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Document.h"
#include "backend/MemberIndex.h"

using backend::Document;
using backend::JsonValue;
using backend::MemberIndex;

namespace {

// An object of `count` members "k0", "k1", ... with values 0, 1, ..., and `extra` appended as they are.
std::string manyMembers(int count, const std::string& extra = "") {
    // The comma before extra depends on count, so that count 0 still gives valid JSON. For
    // example, count 2 with extra "x":5 gives {"k0":0,"k1":1,"x":5}.
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + ("\"k" + std::to_string(i) + "\":" + std::to_string(i));
    if (!extra.empty()) text += (count > 0 ? "," : "") + extra;
    return text + "}";
}

}  // namespace

TEST(JsonValueWalk, VisitsEntriesAndMembersInTextOrderWithTheirKinds) {
    const Document doc = Document::parse(
        R"({"z": [1, "two", null, {"n": [3]}, [4, 5], 6.5, true], "a": {"x": 1}, "z": "again", "": 0})");
    const JsonValue root = doc.view();

    std::vector<std::string> keys;
    for (const auto& [key, value] : root.members()) keys.emplace_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "z", ""}));  // duplicates and all
    EXPECT_EQ(root.members().size(), 4u);

    // Nested containers are stepped over whole.
    std::vector<JsonValue::Kind> kinds;
    // find() takes the first "z", which is the array. The second one is the string "again" and
    // would have no entries to walk.
    for (const JsonValue& entry : root.find("z")->entries()) kinds.push_back(entry.kind());
    using K = JsonValue::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Int, K::String, K::Null, K::Object, K::Array, K::Float, K::Bool}));
    const JsonValue::Entries entries = root.find("z")->entries();
    EXPECT_EQ(entries.size(), 7u);
    // An index counts direct entries, not the values inside them: {"n": [3]} is index 3 and [4, 5]
    // is index 4, which puts 6.5 at index 5.
    EXPECT_EQ(entries[1].string(), "two");
    EXPECT_EQ(entries[3].find("n")->entries()[0].integer(), 3);
    EXPECT_EQ(entries[5].number(), 6.5);
}

TEST(JsonValueWalk, EmptyContainersAndScalarsHaveNothingToWalk) {
    for (const char* text : {"{}", "[]", "3", "\"text\"", "null"}) {
        const JsonValue value = Document::parse(text).view();
        int visited = 0;
        // Both walks run on each value, so asking a scalar for members, or an object for entries,
        // must give an empty range and not fail.
        for ([[maybe_unused]] const auto& member : value.members()) ++visited;
        for ([[maybe_unused]] const JsonValue& entry : value.entries()) ++visited;
        EXPECT_EQ(visited, 0) << text;
        EXPECT_TRUE(value.members().empty() && value.entries().empty()) << text;
    }
}

TEST(JsonValueWalk, AHugeArrayIsWalkedWhole) {
    constexpr int count = 100000;
    std::string text = "[";
    // Each entry carries its own position, {"i":0},{"i":1} and so on, so the walk can check order
    // as well as count.
    for (int i = 0; i < count; ++i) text += (i > 0 ? ",{\"i\":" : "{\"i\":") + std::to_string(i) + "}";
    const Document doc = Document::parse(text + "]");
    int expected = 0;
    bool inOrder = true;
    // The && stops evaluating after the first mismatch, and expected then stops counting. If entry
    // 5 were wrong, expected would end at 6, so the final comparison with count also depends on
    // every entry having matched.
    for (const JsonValue& entry : doc.view().entries()) inOrder = inOrder && entry.find("i")->integer() == expected++;
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(expected, count);
}

// The index answers every look-up as a plain find() on the object does: the first member of a name, in any
// order of look-ups, also past the members the index holds itself.
TEST(MemberIndex, FindsWhatFindFinds) {
    // The second text has a null value, an empty name and repeated names. The last one repeats
    // "k3" after 200 numbered members, where the early value 3 must win, and has "only" twice,
    // where the first must win.
    const std::vector<std::string> texts = {
        "{}",
        R"({"b": 1, "a": null, "b": 2, "": "empty", "ab": [1], "a": 3})",
        manyMembers(5),
        manyMembers(200, R"("k3": "late duplicate", "only": "past the table", "only": "second")"),
    };
    // Some names are near misses: "abc" extends "ab", "B" differs from "b" in case, and "k200" is
    // one past the last of 200 numbered members.
    const std::vector<std::string> keys = {"b", "a", "", "ab", "abc", "B", "k0", "k3", "k31", "k32", "k199", "only", "k200"};
    for (const std::string& text : texts) {
        const Document doc = Document::parse(text);
        const JsonValue object = doc.view();
        // One index serves both passes over the keys, so whatever it may have gathered going
        // forwards is still in place when the look-ups run backwards.
        const MemberIndex index(object);
        // Backwards as well as forwards: the order of look-ups does not matter.
        for (const bool backwards : {false, true}) {
            for (std::size_t n = 0; n < keys.size(); ++n) {
                // With 13 keys, the backward pass takes index 12 for n = 0 and index 0 for n = 12.
                const std::string& key = keys[backwards ? keys.size() - 1 - n : n];
                const auto expected = object.find(key);
                const auto found = index.find(key);
                // This has to be an ASSERT: the lines below dereference expected whenever found
                // has a value, so the two must agree first.
                ASSERT_EQ(found.has_value(), expected.has_value()) << text << " " << key;
                if (found) {
                    EXPECT_EQ(found->json(), expected->json()) << text << " " << key;
                    EXPECT_EQ(found->kind(), expected->kind()) << text << " " << key;
                }
            }
        }
    }
    // A fixed expected number is needed here, since the loop above only compares the index with
    // find() and would pass if both took the second "b".
    const Document dup = Document::parse(R"({"b": 1, "b": 2})");
    EXPECT_EQ(MemberIndex(dup.view()).find("b")->integer(), 1);
}

TEST(MemberIndex, NonObjectsHaveNoMembers) {
    // The "a" in the first text belongs to an object inside the array, not to the array itself, so
    // it must not be found.
    for (const char* text : {"[{\"a\": 1}]", "\"a\"", "null", "1"}) {
        const Document doc = Document::parse(text);
        EXPECT_FALSE(MemberIndex(doc.view()).find("a")) << text;
    }
}
