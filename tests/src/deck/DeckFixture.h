#pragma once
// The deck screen on the embedded backend: the root context, a signed-in player whose (edited) record
// fills both player models, and the deck module built at the scene root. Records the deck signals the
// tests look at.

#include <functional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "data/IPlayer.h"
#include "deck/CardDetailsView.h"
#include "deck/DeckBootStrap.h"
#include "deck/DeckCardView.h"
#include "deck/DeckView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "gamemodels/IPlayer.h"

namespace decktest {

using namespace com::tarnwickgames;
using deck::DeckList;

class DeckFixture : public testsupport::RootFixture {
protected:
    // Signs in, lets the test edit the stored record, fills both models, then builds the deck screen.
    void start(const std::function<void(nlohmann::json& record)>& editRecord = {}) {
        signIn();
        if (editRecord) editRecord(record());
        fillPlayer();
        deck::buildDeckModule();
        frames(1);
        listeners.push_back(get<deck::UpdateDeckSignal>()->scoped(
            [this](const deck::DeckNames& names, const deck::DeckCards&) { saves.push_back(names); }));
    }

    nlohmann::json& record() {
        auto& players = runtime.service<hosting::Host>().localBackend()->state()["players"];
        EXPECT_EQ(players.size(), 1u);
        return players.begin().value();
    }

    void fillPlayer() {
        const backend::Response answer = call(backend::Request::event("GetPlayerInfo").with("gamecode", "Cricket"));
        ASSERT_FALSE(answer.hasErrors());
        get<data::IPlayer>()->fill(answer.scriptData().value().at("playerInfo"));
        (void)get<gamemodels::IPlayer>()->fill(answer.scriptData().value());
    }

    void open() {
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Deck, true);
        frames(1);
    }

    engine::GameObject& object(std::string_view path) {
        engine::GameObject* root = engine::GameObject::find("DeckBootStrap");
        EXPECT_NE(root, nullptr);
        engine::GameObject* found = root ? root->findChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    deck::DeckView& view() { return *object("DeckCanvas").getComponent<deck::DeckView>(); }
    deck::CardDetailsView& details() { return *object("DeckCanvas/Body/CardDetailsPopup").getComponent<deck::CardDetailsView>(); }
    bool visible(std::string_view path) { return object(path).activeInHierarchy(); }
    void press(std::string_view path) { object(path).getComponent<engine::Button>()->press(); }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text(); }
    engine::Preferences& prefs() { return runtime.preferences(); }

    // The card names of one editor list.
    std::vector<std::string> names(DeckList which) {
        std::vector<std::string> out;
        for (const auto& card : view().list(which).cards) out.push_back(card->Name);
        return out;
    }
    // The names the list's tiles on screen show, head first.
    std::vector<std::string> shown(DeckList which) {
        std::vector<std::string> out;
        for (deck::DeckCardView* tile : view().list(which).tiles()) {
            if (tile->gameObject().activeSelf()) out.push_back(tile->CardInfo()->Name);
        }
        return out;
    }
    // Tiles under a list's content that are active (shown or waiting in a hidden panel).
    std::size_t activeTiles(DeckList which) {
        engine::GameObject& content = view().panels[static_cast<std::size_t>(which)]->child(0).child(0);
        std::size_t count = 0;
        for (std::size_t i = 0; i < content.childCount(); ++i) count += content.child(i).activeSelf() ? 1 : 0;
        return count;
    }
    deck::DeckCardView& tile(DeckList which, const std::string& name) {
        for (deck::DeckCardView* t : view().list(which).tiles()) {
            if (t->CardInfo() && t->CardInfo()->Name == name) return *t;
        }
        ADD_FAILURE() << "no tile of " << name;
        return *view().list(which).tiles().front();
    }
    void pressPart(deck::DeckCardView& t, std::size_t position) { t.part(position)->getComponent<engine::Button>()->press(); }

    // The cached active deck's card names.
    std::vector<std::string> cachedDeck() {
        std::vector<std::string> out;
        for (const auto& d : get<gamemodels::IPlayer>()->TotalDecks()) {
            if (!d.IsActive()) continue;
            for (const auto& c : d.DeckCards()) out.push_back(c->Name);
        }
        return out;
    }
    // Frames for `seconds` of game time.
    void wait(float seconds) { frames(static_cast<int>(seconds * 60.f) + 2); }

    std::vector<deck::DeckNames> saves;
    std::vector<ioc::ScopedListener> listeners;
};

// A record with a small catalogue of the player's own: a duplicate owned card, a deck card the player
// does not own, a deck card named twice.
inline void smallRecord(nlohmann::json& r) {
    r["cards"] = nlohmann::json::array({{{"name", "bat_block"}, {"level", 1}}, {{"name", "bat_nudge"}, {"level", 1}},
                                        {{"name", "bat_nudge"}, {"level", 1}}, {{"name", "bat_drive"}, {"level", 2}},
                                        {{"name", "bowl_line"}, {"level", 1}}, {{"name", "bowl_offbreak"}, {"level", 1}},
                                        {{"name", "bowl_bouncer"}, {"level", 2}}});
    r["decks"] = nlohmann::json::array(
        {{{"name", "Deck 1"},
          {"cards", {"bat_block", "bat_block", "bat_drive", "bowl_line", "bowl_bouncer", "bat_loft"}},
          {"active", true}}});
    r["activeDeck"] = "Deck 1";
}

}  // namespace decktest
