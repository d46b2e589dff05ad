/*
 * Pins down three static text helpers through tables and single calls: the countdown text for a
 * number of seconds, the shortening of names, and the atlas name for a card level. The helpers
 * share no state, so the cases can be reordered or extended freely.
 */
#include "common/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using com::tarnwickgames::common::ExtensionMethods;

// Fractions of a second are dropped and negative times show as zero. For 93784: 86400 is one day,
// leaving 7384, which is two hours, three minutes and four seconds, so 01:02:03:04.
TEST(ExtensionMethods, TimeStringShowsDaysAndHoursOnlyWhenThereAreAny) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.f, "00:00"},
        {59.f, "00:59"},
        {59.9f, "00:59"},
        {60.f, "01:00"},
        {600.f, "10:00"},
        {3599.f, "59:59"},
        {3600.f, "01:00:00"},
        {3725.f, "01:02:05"},
        {86399.f, "23:59:59"},
        {86400.f, "01:00:00:00"},
        {93784.f, "01:02:03:04"},
        {12.f * 86400.f + 13.f * 3600.f, "12:13:00:00"},
        {-5.f, "00:00"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(ExtensionMethods::GetTimeString(time), text) << time;
}

// The second argument sets how much is kept, not whether to cut. A 25-character name with a limit
// of 30 therefore stays whole yet still gains the dots, and a limit of -1 keeps nothing but the
// dots.
TEST(ExtensionMethods, ShortLengthCutsNamesOfThirteenCharactersAndMore) {
    EXPECT_EQ(ExtensionMethods::GetShortLength("twelve chars", 11), "twelve chars");
    EXPECT_EQ(ExtensionMethods::GetShortLength("thirteen char", 11), "thirteen ch...");
    EXPECT_EQ(ExtensionMethods::GetShortLength("", 11), "");
    EXPECT_EQ(ExtensionMethods::GetShortLength("a much longer player name", 30), "a much longer player name...");
    EXPECT_EQ(ExtensionMethods::GetShortLength("thirteen char", -1), "...");
    // Characters, not bytes: a multi-byte name is never cut inside a character.
    EXPECT_EQ(ExtensionMethods::GetShortLength("Zoë Ångström", 11), "Zoë Ångström");
    EXPECT_EQ(ExtensionMethods::GetShortLength("Zoë Ångströms", 5), "Zoë Å...");
}

// Levels are matched by exact case, so "legendary" finds no atlas.
TEST(ExtensionMethods, TextureNameOfEachLevel) {
    const std::vector<std::pair<std::string, std::optional<std::string_view>>> cases = {
        {"Common", "Cards_Common_UnCommon"}, {"UnCommon", "Cards_Common_UnCommon"}, {"Epic", "Cards_Epic_Rare"},
        {"Rare", "Cards_Epic_Rare"},         {"Legendary", "Cards_Legendary"},     {"legendary", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [level, atlas] : cases) EXPECT_EQ(ExtensionMethods::GetTextureName(level), atlas) << level;
}

}  // namespace
