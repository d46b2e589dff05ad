#pragma once
// A tab of the second deck screen: calls its callback with its deck id when clicked.

#include <functional>

#include "engine/Behaviour.h"

namespace com::tarnwickgames::deck::v2 {

class DeckTypeComponent : public engine::Behaviour {
public:
    DeckTypeComponent() = default;
    DeckTypeComponent(const DeckTypeComponent&) = default;

    std::function<void(int)> m_onClick;
    int deckId = 0;

    // Stores the callback and the id.
    void Initialize(std::function<void(int)> callback, int id) {
        m_onClick = std::move(callback);
        deckId = id;
    }
    // Calls the stored callback with the id; nothing without one.
    void onClick() {
        if (m_onClick) m_onClick(deckId);
    }
};

// A component of the second deck screen's card items; it holds nothing yet.
class DeckCardItem : public engine::Behaviour {
public:
    DeckCardItem() = default;
    DeckCardItem(const DeckCardItem&) = default;
};

}  // namespace com::tarnwickgames::deck::v2
