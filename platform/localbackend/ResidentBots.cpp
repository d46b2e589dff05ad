/*
 * Keeps a fixed table of bots and finds one by id or by email with a linear scan and an exact,
 * case-sensitive match. An unknown name gives nullptr; a found pointer refers to static storage,
 * so callers may hold on to it.
 */
#include "localbackend/ResidentBots.h"

#include <array>

namespace localbackend {
namespace {

constexpr std::array<ResidentBot, 3> kResidents{{
    {"resident-1", "Rusty Willow", "rusty.willow@residents.stumpwell", "default"},
    {"resident-2", "Ivy Bails", "ivy.bails@residents.stumpwell", "default"},
    {"resident-3", "Captain Crease", "captain.crease@residents.stumpwell", "default"},
}};

}  // namespace

std::span<const ResidentBot> residentBots() { return kResidents; }

const ResidentBot* residentBotById(const std::string& id) {
    for (const auto& bot : kResidents) {
        if (id == bot.id) return &bot;
    }
    return nullptr;
}

const ResidentBot* residentBotByEmail(const std::string& emailId) {
    for (const auto& bot : kResidents) {
        if (emailId == bot.emailId) return &bot;
    }
    return nullptr;
}

}  // namespace localbackend
