// The client's command line: every option read, help and version, and one line for every wrong one.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// What one run of the parser left behind. The variant tells the two endings apart: a CommandLine
// to go on with, or an int as the exit code.
struct Outcome {
    std::variant<app::CommandLine, int> result;
    std::string out;
    std::string err;
};

// Runs the parser on string streams, so that a test can check what went to the output and what to
// the error stream. The arguments are taken by value, which leaves the caller's list as it was.
Outcome parse(std::vector<const char*> args) {
    // Puts the program name first, as main receives it; parse({}) therefore still passes one
    // argument.
    args.insert(args.begin(), "stumpwell");
    app::AppSettings defaults;
    // No test passes this path as an option, so finding it in a result proves that it came from
    // the defaults.
    defaults.dataFolder = "/default/data";
    std::ostringstream out, err;
    auto result = app::parseCommandLine(static_cast<int>(args.size()), args.data(), defaults, out, err);
    return {std::move(result), out.str(), err.str()};
}

TEST(CommandLine, EveryOptionIsRead) {
    // The values differ from the defaults that the next test pins down, such as 3 matches against
    // 1 and Random against Hint, so an option that was read but not stored would show.
    const Outcome o = parse({"--frames", "12", "--data", "/tmp/x", "--verbose", "--autoplay", "--matches", "3",
                             "--guest", "--cards", "Random", "--headless", "--screenshots", "/tmp/shots"});
    // An assertion, not an expectation: std::get below would throw if the parser had returned an
    // exit code. The error text is printed to say why.
    ASSERT_TRUE(std::holds_alternative<app::CommandLine>(o.result)) << o.err;
    const auto& line = std::get<app::CommandLine>(o.result);
    EXPECT_EQ(line.settings.frames, 12);
    EXPECT_TRUE(line.framesGiven);
    EXPECT_EQ(line.settings.dataFolder, "/tmp/x");
    EXPECT_TRUE(line.verbose);
    EXPECT_TRUE(line.autoplay);
    EXPECT_EQ(line.matches, 3);
    EXPECT_TRUE(line.guest);
    EXPECT_EQ(line.cards, app::CardChoice::Random);
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.screenshots, "/tmp/shots");
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(o.err.empty());
}

TEST(CommandLine, NothingGivenKeepsTheDefaults) {
    const Outcome o = parse({});
    ASSERT_TRUE(std::holds_alternative<app::CommandLine>(o.result)) << o.err;
    const auto& line = std::get<app::CommandLine>(o.result);
    // Compared with a fresh AppSettings instead of a number, so the default can change without
    // breaking the test.
    EXPECT_EQ(line.settings.frames, app::AppSettings{}.frames);
    EXPECT_FALSE(line.framesGiven);
    EXPECT_EQ(line.settings.dataFolder, "/default/data");
    EXPECT_FALSE(line.verbose || line.autoplay || line.guest || line.headless);
    EXPECT_TRUE(line.screenshots.empty());
    EXPECT_EQ(line.matches, 1);
    EXPECT_EQ(line.cards, app::CardChoice::Hint) << "the autoplay follows the hints, as a person would";
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
    // The option before --help shows that help still ends the run after another option has been
    // read.
    const Outcome help = parse({"--autoplay", "--help"});
    ASSERT_TRUE(std::holds_alternative<int>(help.result));
    EXPECT_EQ(std::get<int>(help.result), 0);
    for (const char* option : {"--frames", "--data", "--verbose", "--autoplay", "--matches", "--guest", "--cards", "--headless",
                               "--screenshots", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    // The folder comes from the defaults handed to the parser, so the help text cannot be a fixed
    // string.
    EXPECT_NE(help.out.find("/default/data"), std::string::npos) << "the help names the data folder in use";
    EXPECT_NE(help.out.find("data folder holds"), std::string::npos);

    const Outcome version = parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<int>(version.result));
    EXPECT_EQ(std::get<int>(version.result), 0);
    // Searching backwards from position 0 can match only at the start: the result is 0 if the text
    // begins with the name, and npos otherwise.
    EXPECT_EQ(version.out.rfind("stumpwell ", 0), 0u) << version.out;
}

TEST(CommandLine, AWrongOrIncompleteOptionExitsTwoWithOneLine) {
    // The name to be mentioned need not be among the arguments: "--cards first" alone has to name
    // --autoplay, the option it lacks. "12x" shows that a number with trailing text is refused,
    // not cut to 12.
    const struct {
        std::vector<const char*> args;
        const char* names;  // what the line must mention
    } cases[] = {
        {{"--data"}, "--data"},
        {{"--frames"}, "--frames"},
        {{"--autoplay", "--matches"}, "--matches"},
        {{"--autoplay", "--matches", "x"}, "--matches"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--colour"}, "--colour"},
        {{"extra"}, "extra"},
        {{"--screenshots"}, "--screenshots"},
        {{"--screenshots", "shots"}, "--autoplay"},  // screenshots are of the screens the autoplay reaches
        {{"--autoplay", "--cards", "best"}, "--cards"},
        {{"--cards", "first"}, "--autoplay"},
    };
    for (const auto& c : cases) {
        const Outcome o = parse(c.args);
        // Adds the expected name to a failure message, since all cases share the lines below.
        SCOPED_TRACE(c.names);
        ASSERT_TRUE(std::holds_alternative<int>(o.result));
        EXPECT_EQ(std::get<int>(o.result), 2);
        EXPECT_TRUE(o.out.empty());
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        // Guards the next check, which an empty text would pass: size() - 1 wraps round to npos,
        // and find returns npos too.
        ASSERT_FALSE(o.err.empty());
        // The first line break has to be the last character: "ab\n" has it at 2, which is 3 - 1,
        // while a second line would put the first break earlier.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

// Covers a number and a text, and shows that repeating an option is no error.
TEST(CommandLine, ARepeatedOptionTakesTheLastValue) {
    const Outcome o = parse({"--frames", "5", "--frames", "7", "--data", "a", "--data", "b"});
    ASSERT_TRUE(std::holds_alternative<app::CommandLine>(o.result)) << o.err;
    EXPECT_EQ(std::get<app::CommandLine>(o.result).settings.frames, 7);
    EXPECT_EQ(std::get<app::CommandLine>(o.result).settings.dataFolder, "b");
}

}  // namespace
