/*
 * Checks the helpers for platform names, JSON and file access, mainly how they report failure: bad
 * JSON gives an empty optional, a missing file gives an empty string or a null stream, and a
 * failed write gives false. The resource calls resolve names under the runtime's asset root, so
 * that root is set before they are used.
 */
#include "Utitlity/GlobalUtilities.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace {

using TarnwickLabs::Global::Utilities::GlobalUtilities;

TEST(GlobalUtilities, PlatformNameSentWithLogins) {
    using P = engine::RuntimePlatform;
    // Of these platforms Android alone maps to FCM; the desktop players share the name used for
    // the iPhone.
    const std::vector<std::pair<P, std::string>> cases = {
        {P::Android, "FCM"}, {P::IPhonePlayer, "IOS"}, {P::LinuxPlayer, "IOS"}, {P::WindowsPlayer, "IOS"},
        {P::OSXPlayer, "IOS"}};
    for (const auto& [platform, name] : cases) EXPECT_EQ(GlobalUtilities::GetPlatformName(platform), name);

    // The overload without an argument asks the running engine, so a runtime is created first.
    engine::Runtime runtime;
    EXPECT_EQ(GlobalUtilities::GetPlatformName(), "FCM") << "the engine's default platform is Android";
}

TEST(GlobalUtilities, JsonListsAndModelsFailWithoutThrowing) {
    logging::Capture capture;
    EXPECT_EQ(GlobalUtilities::StringToJsonList(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(GlobalUtilities::StringToJsonList(R"(["a",)"));
    // Valid JSON, but the list has to hold strings.
    EXPECT_FALSE(GlobalUtilities::StringToJsonList(R"([1, 2])"));
    std::istringstream in(R"({"x": 1})");
    auto model = GlobalUtilities::Deserialize<std::map<std::string, int>>(in);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->at("x"), 1);
    EXPECT_TRUE(capture.contains("GlobalUtilities"));
}

TEST(GlobalUtilities, FilesAndResources) {
    TempFolder folder;
    logging::Capture capture;
    EXPECT_EQ(GlobalUtilities::ReadFileFromLocal(folder / "none.txt"), "");
    EXPECT_EQ(GlobalUtilities::ReadFileToStream(folder / "none.txt"), nullptr);
    EXPECT_TRUE(GlobalUtilities::CreateAndWriteFile(folder / "a.txt", "hello"));
    EXPECT_EQ(GlobalUtilities::ReadFileFromLocal(folder / "a.txt"), "hello");
    // Missing parent folders are not created, so the write fails.
    EXPECT_FALSE(GlobalUtilities::CreateAndWriteFile(folder / "no/such/folder/a.txt", "x"));
    EXPECT_EQ(GlobalUtilities::CombinePath("a", "b"), std::filesystem::path("a") / "b");
    EXPECT_EQ(GlobalUtilities::StringBuilder("Hello ", "world"), "Hello world");
    EXPECT_EQ(GlobalUtilities::StringBuilder("Hi").str(), "Hi");

    engine::Runtime runtime;
    runtime.assets().setRoot(folder.path());
    std::filesystem::create_directories(folder / "Texts");
    GlobalUtilities::CreateAndWriteFile(folder / "Texts/tips.txt", "Bowl full");
    GlobalUtilities::CreateAndWriteFile(folder / "Texts/rules.json", "{}");
    EXPECT_EQ(GlobalUtilities::ReadFileFromResources("Texts/tips"), "Bowl full");
    EXPECT_EQ(GlobalUtilities::ReadFileFromResources("Texts/none"), "");
    auto all = GlobalUtilities::ReadFilesFromResources("Texts");
    ASSERT_TRUE(all);
    // Both files count whatever their extension, and the map keys drop it: Texts/tips.txt is found
    // under tips.
    EXPECT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at("tips"), "Bowl full");
    EXPECT_FALSE(GlobalUtilities::ReadFilesFromResources("Nothing"));
    // The parent folder exists, but a name that climbs out of the asset root yields nothing.
    EXPECT_FALSE(GlobalUtilities::ReadFilesFromResources("../"));
}

}  // namespace
