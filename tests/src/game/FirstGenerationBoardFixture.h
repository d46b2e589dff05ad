/*
 * Builds the board under a test canvas and wires it up by hand, with no injector. The constructor
 * works in a fixed order: files on disk, the runtime's asset root, the audio manager, the board's
 * record and signals, Initialize(), and last the listeners that fill raised and played. Derived
 * tests then deal cards, step time with frames() and look at the board through the small helpers.
 */
#pragma once
// The first-generation board alone on an engine runtime: a data folder with the sprites the board
// loads and the shipped sounds, a sound manager, the board, an older match record and a deck, and the
// two signals the board raises recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "common/AudioManager.h"
#include "common/ShellWidgets.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "game/GamePlayView.h"
#include "gamemodels/MatchData.h"
#include "main/MainSignals.h"

namespace testsupport {

class FirstGenerationBoardFixture : public ::testing::Test {
protected:
    FirstGenerationBoardFixture() {
        // The sprite files are empty: the tests compare sprite names, not pictures. A test that
        // expects another sprite needs its name added here.
        for (const char* sprite :
             {"Sprites/Gameplay/Ball4", "Sprites/Gameplay/Ballwicket", "Sprites/Gameplay/BallNormal",
              "Sprites/Scoreboard/SPR_BatIcon", "Sprites/Scoreboard/SPR_BallIcon", "Sprites/WinLoss/SPR_BattingPlayerWin",
              "Sprites/WinLoss/SPR_LostPlayer", "Sprites/WinLoss/SPR_Draw", "Sprites/WinLoss/VictoryBanner",
              "Sprites/WinLoss/LostBanner", "Sprites/WinLoss/DrawBanner", "Sprites/Gameplay/Happy",
              "Sprites/Cards/NormalCards/A", "Sprites/Cards/SlantCards/B"}) {
            const auto file = folder / (std::string(sprite) + ".png");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "";
        }
        std::filesystem::copy(repositoryAssets() / "Sounds", folder / "Sounds", std::filesystem::copy_options::recursive);
        runtime.assets().setRoot(folder.path());
        engine::GameObject::create("AudioManager").addComponent<com::tarnwickgames::common::AudioManager>();
        // The record and the signals are handed over before Initialize(), so they are in place for
        // whatever it sets up.
        board.matchData = match;
        board.fallBackReadyToDispatch = fallBacks;
        board.playCardSignal = plays;
        board.Initialize();
        fallBackIds = fallBacks->scoped([this](const std::string& id) { raised.push_back(id); });
        playedNames = plays->scoped([this](const std::string& name) { played.push_back(name); });
    }

    static std::filesystem::path repositoryAssets() {
        // Climbs from this header through game, src and tests to the repository root, one
        // parent_path() each after the file name. Moving the header to another depth breaks the
        // path.
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets";
    }

    static com::tarnwickgames::gamemodels::CardPtr card(const std::string& name, bool bowling, int level = 1,
                                                        const std::string& levelName = "Common") {
        auto c = std::make_shared<com::tarnwickgames::gamemodels::Card>();
        c->Name = name;
        c->DisplayName = name + " shown";
        c->IconName = name;
        c->Level = level;
        c->LevelName = levelName;
        c->CardType = bowling ? com::tarnwickgames::common::CardType::BOWLING : com::tarnwickgames::common::CardType::BATTING;
        return c;
    }

    // Twelve cards A to L; A to F bat, G to L bowl.
    static com::tarnwickgames::gamemodels::CardList deck() {
        com::tarnwickgames::gamemodels::CardList cards;
        for (char n = 'A'; n <= 'L'; ++n) cards.push_back(card(std::string(1, n), n >= 'G'));
        return cards;
    }

    // Steps until the given time is used up. The small slack stops float rounding from adding a
    // step: frames(0.2f) runs at t = 0 and 0.1 and ends there, even if the sum falls a hair short
    // of 0.2.
    void frames(float seconds, float dt = 0.1f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) runtime.step(dt);
    }

    // Deals hand A, B, C with D next and waits for the deal animation.
    void dealAbcWithD() {
        // The deck is kept in the member so that a test can compare against the very cards that
        // were dealt.
        cards = deck();
        board.InitializeActiveDeckView(cards);
        board.InitializeSlots({cards[0], cards[1], cards[2]}, {cards[3]});
        frames(2.4f);
    }

    // Returns the view on the slot's first child, or null if the slot is empty or that child has
    // no such view. The slot number is not checked and must be a valid index from 0.
    com::tarnwickgames::game::GamePlayCardView* inSlot(int slot) const {
        auto& holder = board.handCardSlots[static_cast<std::size_t>(slot)]->gameObject();
        return holder.childCount() > 0 ? holder.child(0).getComponent<com::tarnwickgames::game::GamePlayCardView>() : nullptr;
    }

    // The middle in world coordinates. The object must have a RectTransform, since the pointer is
    // used unchecked.
    static engine::Vec2 centre(const engine::GameObject& object) {
        const engine::Rect r = object.rectTransform()->worldRect();
        return {r.x + r.width / 2.f, r.y + r.height / 2.f};
    }

    // False also when there is no audio manager, no sound of that name or no source for it, so a
    // false result does not prove that the sound exists.
    bool soundPlaying(const char* name) const {
        auto* audio = com::tarnwickgames::common::AudioManager::instance();
        const auto* sound = audio ? audio->find(name) : nullptr;
        return sound && sound->audioSource && sound->audioSource->isPlaying();
    }

    // The order of these members matters: the folder outlives the runtime that reads from it, and
    // the canvas and board are built inside a runtime that already exists.
    TempFolder folder;
    engine::Runtime runtime;
    engine::GameObject& canvas = com::tarnwickgames::common::shellui::canvasRoot("TestCanvas", nullptr, 0);
    com::tarnwickgames::game::GamePlayView& board = com::tarnwickgames::game::buildGamePlayView(canvas);
    std::shared_ptr<com::tarnwickgames::gamemodels::MatchData> match =
        std::make_shared<com::tarnwickgames::gamemodels::MatchData>();
    std::shared_ptr<com::tarnwickgames::main::FallBackReadyToDispatchSignal> fallBacks =
        std::make_shared<com::tarnwickgames::main::FallBackReadyToDispatchSignal>();
    std::shared_ptr<com::tarnwickgames::game::PlayCardSignal> plays =
        std::make_shared<com::tarnwickgames::game::PlayCardSignal>();
    com::tarnwickgames::gamemodels::CardList cards;
    std::vector<std::string> raised, played;

private:
    // Declared last and so destroyed first: the listeners go before the signals they hang on and
    // the vectors they append to.
    ioc::ScopedListener fallBackIds, playedNames;
};

}  // namespace testsupport
