/*
 * Exercises JSON conversion and file access with a small Deck type and a temporary folder. Text,
 * stream and file forms are each written and read back, and bad input has to come back as an empty
 * result, not as an exception. The file tests depend on order, since later steps reuse the file
 * made by earlier ones.
 */
#include "common/FileIO.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "log/Log.h"

namespace {

using com::tarnwickgames::common::FileIO;

struct Deck {
    std::string name;
    std::vector<std::string> cards;
};
// Generates the conversion functions the JSON library finds by argument lookup, so it has to stand
// in the same namespace as Deck.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Deck, name, cards)

TEST(FileIO, JsonTextRoundTripsAndAbsentDataGivesEmptyText) {
    const Deck deck{"Attack", {"Yorker", "Bouncer"}};
    const std::string text = FileIO::SerializeToString(deck);
    // The library's default object keeps its keys sorted, so cards comes before name although the
    // struct declares them the other way round.
    EXPECT_EQ(text, R"({"cards":["Yorker","Bouncer"],"name":"Attack"})");
    // A bare nullptr has no type from which Deck could be deduced, hence the cast.
    EXPECT_EQ(FileIO::SerializeToString(static_cast<const Deck*>(nullptr)), "");
    EXPECT_EQ(FileIO::SerializeToString(std::optional<Deck>{}), "");
    auto back = FileIO::DeserializeWithString<Deck>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cards, deck.cards);
    auto list = FileIO::DeserializeListWithString<Deck>("[" + text + "," + text + "]");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
}

TEST(FileIO, MalformedJsonIsALoggedFailure) {
    logging::Capture capture;
    // Three different failures follow: text cut off midway, a number where a string belongs, and a
    // single object where a list is expected.
    EXPECT_FALSE(FileIO::DeserializeWithString<Deck>("{\"name\": "));
    EXPECT_FALSE(FileIO::DeserializeWithString<Deck>(R"({"name": 5})"));
    EXPECT_FALSE(FileIO::DeserializeListWithString<Deck>(R"({"name": "x"})"));
    std::istringstream broken("[1,");
    EXPECT_FALSE(FileIO::DeserializeWithStream<std::vector<int>>(broken));
    EXPECT_TRUE(capture.contains("FileIO"));
}

TEST(FileIO, ReadersGiveEmptyTextOnFailure) {
    TempFolder folder;
    logging::Capture capture;
    EXPECT_EQ(FileIO::ReadFileAsString(folder.path(), "missing.txt"), "");
    EXPECT_EQ(FileIO::ReadFileAsString(folder / "missing.txt"), "");
    // A name that climbs out of the folder reads as empty, just like a missing file.
    EXPECT_EQ(FileIO::ReadFileAsString(folder.path(), "../etc"), "");
    EXPECT_EQ(FileIO::ReadFileAsString(folder.path()), "") << "a folder is not a file";
    EXPECT_EQ(FileIO::ReadFileAsStream(folder.path(), "missing.txt"), nullptr);
}

TEST(FileIO, WritersCreateReplaceAndRefuseWhatTheyMust) {
    TempFolder folder;
    logging::Capture capture;
    EXPECT_FALSE(FileIO::Write(folder.path(), "deck.json", "x")) << "Write needs an existing file";
    EXPECT_TRUE(FileIO::CreateEmptyFile(folder.path(), "deck.json"));
    EXPECT_EQ(FileIO::ReadFileAsString(folder.path(), "deck.json"), "");
    EXPECT_TRUE(FileIO::Write(folder.path(), "deck.json", "first"));
    // Unlike Write, this accepts both a new and an existing name; here it replaces "first"
    // completely.
    EXPECT_TRUE(FileIO::CreateAndWrite(folder.path(), "deck.json", "Zoë"));
    EXPECT_EQ(FileIO::ReadFileAsString(folder.path(), "deck.json"), "Zoë") << "UTF-8, no byte-order mark";
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"deck.json"})) << "no temporary file left behind";

    // The folder itself is not created on demand, so a missing one is a failure.
    EXPECT_FALSE(FileIO::CreateAndWrite(folder / "absent", "deck.json", "x"));
    // Separators of both kinds, parent steps, an empty name and a drive-like prefix are refused on
    // whatever platform the test runs.
    for (const char* bad : {"../deck.json", "a/b", "a\\b", "..", "", "c:deck"}) {
        EXPECT_FALSE(FileIO::CreateAndWrite(folder.path(), bad, "x")) << bad;
    }
    EXPECT_TRUE(capture.contains("refused file name"));

    EXPECT_TRUE(FileIO::SerializeToStream(Deck{"Defend", {}}, folder.path(), "saved.json"));
    auto stream = FileIO::ReadFileAsStream(folder.path(), "saved.json");
    ASSERT_NE(stream, nullptr);
    auto read = FileIO::DeserializeWithStream<Deck>(*stream);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Defend");
}

}  // namespace
