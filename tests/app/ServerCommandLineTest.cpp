// stumpwell-server's command line: the options reach the settings, and a bad one is refused.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ServerCommandLine.h"

namespace {

// Runs the server's argument parser on argument lists held in memory and checks both outcomes of
// its variant: parsed settings on success, an int on refusal. The helper puts the program name in
// front, because the parser takes a count and an array as main does, and it copies out the error
// text only when the caller passes a string for it.
std::variant<app::ServerCommandLine, int> parse(std::vector<const char*> arguments, std::string* errors = nullptr) {
    arguments.insert(arguments.begin(), "stumpwell-server");
    std::ostringstream out;
    std::ostringstream err;
    auto parsed = app::parseServerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    if (errors != nullptr) *errors = err.str();
    return parsed;
}

TEST(ServerCommandLine, TheSettingsFileAndTheHashingThreadsReachTheSettings) {
    const auto defaults = parse({"--data", "d"});
    ASSERT_TRUE(std::holds_alternative<app::ServerCommandLine>(defaults));
    EXPECT_TRUE(std::get<app::ServerCommandLine>(defaults).settings.deploymentSettingsFile.empty());

    const auto given = parse({"--data", "d", "--settings", "/etc/stumpwell/settings.json", "--hashing-threads", "8"});
    ASSERT_TRUE(std::holds_alternative<app::ServerCommandLine>(given));
    const auto& settings = std::get<app::ServerCommandLine>(given).settings;
    EXPECT_EQ(settings.deploymentSettingsFile, "/etc/stumpwell/settings.json");
    EXPECT_EQ(settings.hashingThreads, 8);

    // Each list is refused for one reason: a thread count of zero, or an option with no value
    // after it. In both, bad[2] is that option's name, which labels the failure.
    for (const auto& bad : std::vector<std::vector<const char*>>{{"--data", "d", "--hashing-threads", "0"},
                                                                 {"--data", "d", "--settings"}}) {
        std::string errors;
        const auto refused = parse(bad, &errors);
        ASSERT_TRUE(std::holds_alternative<int>(refused)) << bad[2];
        EXPECT_EQ(std::get<int>(refused), 2);
        EXPECT_NE(errors.find("stumpwell-server:"), std::string::npos);
    }
}

}  // namespace
