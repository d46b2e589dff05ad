#pragma once
// A choice from a list of options. A click opens or closes the list (headless: a flag the
// desktop window draws); choose() picks an option and closes it. The caption label shows the
// chosen option's text.

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Selectable.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        std::optional<Sprite> image;
    };

    const std::vector<Option>& options() const { return options_; }
    void setOptions(std::vector<Option> options);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();
    // Index of the chosen option (0 with no options).
    int value() const { return value_; }
    // Clamps into the options; raises onValueChanged when it changed.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* t);
    bool isExpanded() const { return expanded_; }
    void show();
    void hide();
    // Picks an option as the player would from the open list.
    void choose(int index);
    Event<int> onValueChanged;

    void onPointerClick(PointerEventData& event) override;
    void remapReferences(const ReferenceMap& map) override;

private:
    int clamped(int index) const;
    void refreshShownValue();

    std::vector<Option> options_;
    int value_ = 0;
    bool expanded_ = false;
    Ref<Text> caption_;
};

}  // namespace engine
