#include "CustomLayout/RecyclingListBuilder.h"

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

namespace CustomLayout {

engine::GameObject& buildScrollView(engine::GameObject& parent, std::string name, engine::Vec2 size) {
    engine::GameObject& view = parent.addUiChild(std::move(name));
    view.rectTransform()->setSizeDelta(size);
    // A nearly clear backdrop: it takes the drags that scroll the list between cells.
    view.addComponent<engine::Image>().setColor({0.f, 0.f, 0.f, 0.05f});
    engine::GameObject& content = view.addUiChild("Content");
    content.rectTransform()->setPivot({0.f, 1.f});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(content.rectTransform());
    return view;
}

}  // namespace CustomLayout
