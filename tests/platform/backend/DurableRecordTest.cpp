/*
 * Checks the way of a DurableRecord to stored bytes and back. encodeDurableRecord() seals a record
 * under a device::SecretKey and decodeDurableRecord() reverses it, while parseDurableRecord()
 * takes the plain JSON text, so the rules for single fields can be tested without a key. Bytes or
 * fields that do not pass give an empty optional, not a partly filled record.
 */
#include "backend/DurableRecord.h"

#include <gtest/gtest.h>

#include "backend/RequestCodec.h"
#include "log/Log.h"

using backend::DurableRecord;
using backend::Request;

namespace {

// Mixes string and integer attributes and carries a user name and a password, so that a test can
// search the encoded bytes for both.
DurableRecord sampleRecord() {
    Request request = Request::authentication("player@example", "s3cret-pass")
                          .with("deviceOS", "FCM")
                          .with("gamecode", "Cricket")
                          .with("age", std::int64_t{31})
                          .markDurable();
    request.id = "0123456789abcdef0123456789abcdef";
    return DurableRecord{42, request};
}

}  // namespace

TEST(DurableRecord, RoundTripsEveryFieldAndAttributeOrder) {
    const auto key = device::SecretKey::generate();
    const DurableRecord record = sampleRecord();
    const std::string bytes = backend::encodeDurableRecord(key, record);
    EXPECT_EQ(bytes.find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(bytes.find("player@example"), std::string::npos);
    const auto decoded = backend::decodeDurableRecord(key, bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, record);
    ASSERT_EQ(decoded->request.attributes.size(), 3u);
    // Order is checked by position: "age" was added third, so it must come back at index 2.
    EXPECT_EQ(decoded->request.attributes.items()[2].name, "age");
}

TEST(DurableRecord, AlteredTruncatedOrForeignBytesDecodeAsNothing) {
    const auto key = device::SecretKey::generate();
    const std::string bytes = backend::encodeDurableRecord(key, sampleRecord());
    // Changing the lowest bit of a middle byte leaves the length and the leading tag as they were,
    // so only a check of the content itself can notice it.
    std::string flipped = bytes;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"tag only", bytes.substr(0, 5)},
        {"truncated", bytes.substr(0, bytes.size() - 1)},
        {"one bit flipped", flipped},
        {"no tag", bytes.substr(5)},
    };
    // Every refusal must also leave something in the log, so each case gets its own capture.
    for (const auto& [name, input] : cases) {
        logging::Capture capture;
        EXPECT_FALSE(backend::decodeDurableRecord(key, input)) << name;
        EXPECT_FALSE(capture.entries().empty()) << name;
    }
    // Intact bytes are refused too when the key is not the one that sealed them.
    EXPECT_FALSE(backend::decodeDurableRecord(device::SecretKey::generate(), bytes));
}

TEST(DurableRecord, PlaintextThatIsNotARecordParsesAsNothing) {
    // Each text has one fault: a root that is no object, a missing request, a negative sequence,
    // an unknown kind, a missing or empty id, a field of the wrong type, a pair without its value,
    // a fractional value, or a number out of range. 18446744073709551615 is 2^64 - 1, more than a
    // signed 64-bit attribute can hold.
    const std::vector<std::string> cases = {
        R"([])",
        R"({"sequence": 1})",
        R"({"sequence": -1, "request": {"kind": "CustomEvent", "id": "a"}})",
        R"({"sequence": 1, "request": {"kind": "Teleport", "id": "a"}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent"}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": ""}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": "a", "eventKey": 5}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": "a", "attributes": [["x"]]}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": "a", "attributes": [["x", 1.5]]}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": "a", "attributes": [["x", 18446744073709551615]]}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": "a", "entryCount": 99999999999}})",
        R"({"sequence": 1, "request": {"kind": "CustomEvent", "id": "a", "durable": "yes"}})",
    };
    for (const auto& text : cases) {
        logging::Capture capture;
        EXPECT_FALSE(backend::parseDurableRecord(text)) << text;
    }
    // A text of the same shape without a fault is accepted, so the refusals above are due to the
    // faults. Attributes are written as an array of [name, value] pairs, a form that keeps their
    // order.
    const auto good = backend::parseDurableRecord(
        R"({"sequence": 7, "request": {"kind": "ChallengeEvent", "id": "a", "eventKey": "PlayCard",
            "challengeInstanceId": "c1", "attributes": [["card", "bat_cut"], ["turnCount", 3]], "durable": true}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->sequence, 7u);
    EXPECT_EQ(good->request.challengeInstanceId, "c1");
    EXPECT_EQ(good->request.attributes.getInt("turnCount"), 3);
}
