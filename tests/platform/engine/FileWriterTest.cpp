// The writer thread: changes reach the disk in the order handed over, a read meanwhile sees the newest
// content, a sweep of a folder keeps its place among the writes, and failures are told.

#include "engine/FileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "WriterHold.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool isDat(std::string_view name) { return name.ends_with(".dat"); }

}  // namespace

TEST(FileWriter, TheNewestContentWinsAndAReadMeanwhileSeesIt) {
    TempFolder folder;
    std::vector<std::string> failures;
    std::vector<bool> outcomes;
    {
        FileWriter writer;
        WriterHold hold(writer, folder / "hold");
        writer.write(folder / "a", "1");
        writer.write(folder / "b", "x");
        writer.write(folder / "a", "2");
        writer.remove(folder / "b");
        writer.write(
            folder / "missing" / "c", "y",
            [&](const fs::path&, const std::string& error) { failures.push_back(error); },
            [&](bool done) { outcomes.push_back(done); });

        ASSERT_TRUE(writer.pending(folder / "a"));
        EXPECT_EQ(writer.pending(folder / "a")->bytes, "2");
        ASSERT_TRUE(writer.pending(folder / "b"));
        EXPECT_TRUE(writer.pending(folder / "b")->removed);
        EXPECT_FALSE(writer.pending(folder / "other"));
        EXPECT_FALSE(fs::exists(folder / "a")) << "held: nothing is written yet";

        hold.release();
        writer.flush();
        EXPECT_FALSE(writer.pending(folder / "a"));
        EXPECT_EQ(readFile(folder / "a"), "2");
        EXPECT_FALSE(fs::exists(folder / "b"));
        EXPECT_FALSE(fs::exists(folder / "a.tmp"));
        writer.write(folder / "d", "drained at the end");
    }
    EXPECT_EQ(readFile(folder / "d"), "drained at the end");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("cannot create"), std::string::npos) << failures[0];
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "the outcome follows the failure";
}

// What the durable requests and the logout rely on: nothing queued before a sweep outlives it, nothing
// queued after it is swept, and a write someone waits for is done, and told, before a later change.
TEST(FileWriter, ASweepKeepsItsPlaceAmongTheWrites) {
    TempFolder folder;
    writeFile(folder / "on-disk.dat", "old");
    writeFile(folder / "outside", "target");
    fs::create_symlink(folder / "outside", folder / "link.dat");
    fs::create_directories(folder / "sub.dat");
    writeFile(folder / "sub.dat" / "inner.dat", "x");
    std::vector<std::string> told;
    const auto tell = [&told](std::string name) {
        return [&told, name](bool done) { told.push_back(name + (done ? "" : "!")); };
    };
    {
        FileWriter writer;
        WriterHold hold(writer, folder / "hold");
        writer.write(folder / "early.dat", "e", {}, tell("early"));
        writer.remove(folder / "early.dat");
        writer.write(folder / "notes.txt", "n");
        writer.write(folder / "again.dat", "before");
        writer.sweep(folder.path() / "", isDat);  // the same folder, spelt with a trailing separator
        writer.write(folder / "again.dat", "after", {}, tell("again"));
        writer.write(folder / "late.dat", "l", {}, tell("late"));

        for (const char* gone : {"early.dat", "on-disk.dat", "link.dat"}) {
            const auto waiting = writer.pending(folder / gone);
            ASSERT_TRUE(waiting) << gone;
            EXPECT_TRUE(waiting->removed) << gone;
        }
        EXPECT_EQ(writer.pending(folder / "again.dat")->bytes, "after");
        EXPECT_EQ(writer.pending(folder / "notes.txt")->bytes, "n");
        EXPECT_FALSE(writer.pending(folder / "sub.dat" / "inner.dat")) << "subfolders are not swept";
    }  // the hold goes first, then the writer, which drains its queue
    EXPECT_EQ(told, (std::vector<std::string>{"early", "again", "late"}));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"again.dat", "hold", "late.dat", "notes.txt", "outside"}));
    EXPECT_EQ(readFile(folder / "again.dat"), "after");
    EXPECT_EQ(readFile(folder / "outside"), "target") << "a link is removed, never its target";
    EXPECT_TRUE(fs::exists(folder / "sub.dat" / "inner.dat"));
}

// What the device logs rely on: every line queued is added, in order, even among writes of the same
// file; a link planted under the log's name is refused and told.
TEST(FileWriter, AppendsKeepEveryLineInOrder) {
    TempFolder folder;
    writeFile(folder / "outside", "target");
    fs::create_symlink(folder / "outside", folder / "planted.log");
    std::vector<std::string> failures;
    {
        FileWriter writer;
        WriterHold hold(writer, folder / "hold");
        for (int i = 0; i < 50; ++i) writer.append(folder / "logs" / "a.log", std::to_string(i) + "\n");
        writer.write(folder / "b.log", "start\n");
        writer.append(folder / "b.log", "one\n");
        writer.append(folder / "b.log", "two\n");
        writer.write(folder / "c.log", "dropped\n");
        writer.append(folder / "c.log", "dropped too\n");
        writer.write(folder / "c.log", "kept\n");  // a later content stands for what came before it
        writer.append(folder / "planted.log", "x\n",
                      [&](const fs::path&, const std::string& error) { failures.push_back(error); });
        EXPECT_FALSE(fs::exists(folder / "logs")) << "held: nothing is written yet";
        EXPECT_EQ(writer.pending(folder / "b.log")->bytes, "start\n") << "appends are not shown as content";
    }
    std::string expected;
    for (int i = 0; i < 50; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(readFile(folder / "logs" / "a.log"), expected);
    EXPECT_EQ(readFile(folder / "b.log"), "start\none\ntwo\n");
    EXPECT_EQ(readFile(folder / "c.log"), "kept\n");
    EXPECT_EQ(readFile(folder / "outside"), "target");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("cannot open planted.log"), std::string::npos) << failures[0];
}
