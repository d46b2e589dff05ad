#include "LayoutAudit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <string_view>
#include <unordered_set>

#include "ViewLayers.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Dropdown.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "tween/TweenManager.h"

namespace app {
namespace {

constexpr float kDesignHeight = 1280.f;
constexpr float kSlack = 1.f;            // design pixels a size or an edge may be off by (rounding)
constexpr float kSeeThroughLimit = 0.005f;  // share of a screen that may show what lies below
constexpr float kSamplePitch = 16.f;     // design pixels between the see-through samples
constexpr int kStillFrames = 15;         // frames without a change that make a view settled
constexpr float kThinnest = 8.f;         // design pixels: a plain block this thin is a line, drawn so on purpose

// The deliberate exceptions: a finding of `check` on a widget whose path contains `path` is no fault;
// for "covered", `path` may name the cover instead ("covered by").
struct Exception {
    std::string_view check;
    std::string_view path;
    std::string_view reason;
};
constexpr std::array<Exception, 1> kExceptions{{
    {"covered by", "FriendRequestCanvas/FriendRequestPanel/PopUp",
     "the friends' notice slides down over the top of whatever screen shows, stays four seconds and slides "
     "back by itself; while it shows it is meant to be over what lies beneath"},
}};

bool excepted(std::string_view check, const std::string& path) {
    return std::any_of(kExceptions.begin(), kExceptions.end(), [&](const Exception& e) {
        return e.check == check && path.find(e.path) != std::string::npos;
    });
}

bool excepted(const LayoutFinding& finding) { return excepted(finding.check, finding.path); }

// "Canvas/Surface/.../Widget", from the outermost canvas down.
std::string pathOf(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) chain.push_back(o);
    std::size_t top = chain.size() - 1;
    for (std::size_t i = chain.size(); i-- > 0;) {
        if (chain[i]->getComponent<engine::Canvas>() != nullptr) {
            top = i;
            break;
        }
    }
    std::string path;
    for (std::size_t i = top + 1; i-- > 0;) path += (path.empty() ? "" : "/") + chain[i]->name();
    return path;
}

std::string number(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

std::string size(float w, float h) { return number(w) + "x" + number(h); }

// What one look at the screen finds, view by view.
class Inspection {
public:
    Inspection(engine::Runtime& runtime, const LayoutAudit::Measure& measure, std::string view)
        : runtime_(runtime),
          measure_(measure),
          view_(std::move(view)),
          drawn_(runtime),
          layers_(drawn_, runtime.screen()),
          width_(static_cast<float>(runtime.screen().width())),
          height_(static_cast<float>(runtime.screen().height())),
          unit_(height_ / kDesignHeight) {
        for (const engine::DrawnGraphic& item : drawn_.items()) {
            shown_.push_back(ViewLayers::shownRect(item));
            layerIndex_.push_back(layers_.layerOf(item.graphic->gameObject()));
        }
    }

    std::vector<LayoutFinding> run() {
        if (!layers_.topScreen()) return {};
        const auto& items = drawn_.items();
        std::unordered_set<const engine::GameObject*> widgets;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::DrawnGraphic& item = items[i];
            const auto layer = layerIndex_[i];
            if (!layer || *layer > *layers_.topScreen() || !visible(i)) continue;
            checkOutside(item);
            if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) checkText(*text);
            if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic)) checkPicture(*image);
            const engine::GameObject& object = item.graphic->gameObject();
            if (widgets.insert(&object).second) checkCovered(object, item, *layer);
        }
        checkSeeThrough();
        return std::move(findings_);
    }

private:
    bool visible(std::size_t index) const {
        const engine::DrawnGraphic& item = drawn_.items()[index];
        if (item.alpha * item.graphic->color().a <= 0.f) return false;
        const engine::Rect& r = shown_[index];
        return r.width > 0.f && r.height > 0.f && r.xMax() > 0.f && r.yMax() > 0.f && r.x < width_ && r.y < height_;
    }

    void add(std::string check, const engine::GameObject& object, std::string detail) {
        LayoutFinding finding{view_, std::move(check), pathOf(object), std::move(detail)};
        if (!excepted(finding)) findings_.push_back(std::move(finding));
    }

    void checkText(const engine::Text& text) {
        if (!measure_ || text.text().empty()) return;
        const auto extent = measure_(text);
        if (!extent) return;
        const engine::Rect r = text.gameObject().rectTransform()->worldRect();
        const auto w = static_cast<float>(extent->width);
        const auto h = static_cast<float>(extent->height);
        if (w <= r.width + kSlack * unit_ && h <= r.height + kSlack * unit_) return;
        add("text", text.gameObject(),
            "\"" + text.text() + "\" is drawn " + size(w / unit_, h / unit_) + " in a " + size(r.width / unit_, r.height / unit_) +
                " box");
    }

    // Whether the object or one that carries it is being slid, scaled or faded right now: a card dealt
    // in from off the edge is on its way, not misplaced.
    bool onTheWay(const engine::GameObject& object) const {
        const auto& tweens = runtime_.service<tween::TweenManager>();
        for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
            if (tweens.acts(*o)) return true;
        }
        return false;
    }

    void checkOutside(const engine::DrawnGraphic& item) {
        const engine::Rect r = ViewLayers::shownRect(item);
        const float slack = kSlack * unit_;
        if (r.x >= -slack && r.y >= -slack && r.xMax() <= width_ + slack && r.yMax() <= height_ + slack) return;
        if (onTheWay(item.graphic->gameObject())) return;
        add("outside", item.graphic->gameObject(),
            "at " + number(r.x / unit_) + "," + number(r.y / unit_) + " size " + size(r.width / unit_, r.height / unit_) +
                ", partly off the 720x1280 screen");
    }

    void checkPicture(const engine::Image& image) {
        const auto& sprite = image.sprite();
        if (!sprite) {
            // An image left white and opaque is one whose picture never came; a translucent veil, a line
            // or a field's background is white on purpose.
            const engine::Color c = image.color();
            const engine::Rect r = image.gameObject().rectTransform()->worldRect();
            const bool line = std::min(r.width, r.height) <= kThinnest * unit_;
            const bool field = image.gameObject().getComponent<engine::InputField>() != nullptr ||
                               image.gameObject().getComponent<engine::Dropdown>() != nullptr;
            if (c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f && c.a >= 0.99f && !line && !field) {
                add("picture", image.gameObject(), "a plain white square: no picture");
            }
            return;
        }
        if (!sprite->texture) {
            add("picture", image.gameObject(), "sprite \"" + sprite->name + "\" has no image");
            return;
        }
        const std::string& file = sprite->texture->path;
        auto known = files_.find(file);
        if (known == files_.end()) {
            std::error_code ec;
            known = files_.emplace(file, std::filesystem::is_regular_file(runtime_.assets().root() / file, ec)).first;
        }
        if (!known->second) add("picture", image.gameObject(), "the picture " + file + " is missing");
    }

    void checkCovered(const engine::GameObject& object, const engine::DrawnGraphic& item, std::size_t layer) {
        const auto* widget = object.getComponent<engine::Selectable>();
        if (widget == nullptr || !widget->isInteractable() || !item.takesPointer) return;
        const engine::Rect r = ViewLayers::shownRect(item);
        // Where a finger lands: the middle, then towards the corners.
        constexpr std::array<std::pair<float, float>, 5> kPoints{{{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}};
        for (const auto& [fx, fy] : kPoints) {
            const engine::Vec2 p{r.x + r.width * fx, r.y + r.height * fy};
            if (p.x < 0.f || p.y < 0.f || p.x > width_ || p.y > height_) continue;
            const engine::GameObject* hit = drawn_.hitAt(p);
            if (hit == nullptr || hit == &object || hit->isChildOf(object)) continue;
            const auto cover = layers_.layerOf(*hit);
            // A popup or a screen laid over the widget's layer hides it on purpose.
            if (cover && *cover < layer && layers_.layers()[*cover].kind != ViewLayer::Kind::Overlay) return;
            const std::string over = pathOf(*hit);
            if (excepted("covered by", over)) continue;
            add("covered", object, "under " + over + (cover ? "" : " (not drawn)"));
            return;
        }
    }

    void checkSeeThrough() {
        const std::size_t screen = *layers_.topScreen();
        const auto& items = drawn_.items();
        const float pitch = kSamplePitch * unit_;
        int samples = 0;
        int through = 0;
        for (float y = pitch / 2.f; y < height_; y += pitch) {
            for (float x = pitch / 2.f; x < width_; x += pitch) {
                ++samples;
                float shows = 1.f;  // how much of what lies below the screen shows at the point
                bool below = false;
                for (std::size_t i = 0; i < items.size(); ++i) {
                    const engine::DrawnGraphic& item = items[i];
                    const auto& layer = layerIndex_[i];
                    if (!layer || !visible(i) || !shown_[i].contains({x, y})) continue;
                    if (*layer > screen) {
                        below = true;
                    } else if (dynamic_cast<const engine::Image*>(item.graphic) != nullptr) {
                        shows *= 1.f - item.alpha * item.graphic->color().a;
                    }
                }
                if (below && shows > 0.02f) ++through;
            }
        }
        if (samples == 0 || static_cast<float>(through) / static_cast<float>(samples) <= kSeeThroughLimit) return;
        add("see-through", *layers_.layers()[screen].object,
            number(100.f * static_cast<float>(through) / static_cast<float>(samples)) + "% of the screen shows the one below");
    }

    engine::Runtime& runtime_;
    const LayoutAudit::Measure& measure_;
    std::string view_;
    engine::DrawList drawn_;
    ViewLayers layers_;
    float width_;
    float height_;
    float unit_;  // screen pixels per design pixel
    std::vector<engine::Rect> shown_;                      // per drawn item: what it shows of itself
    std::vector<std::optional<std::size_t>> layerIndex_;   // per drawn item: its layer
    std::vector<LayoutFinding> findings_;
    std::map<std::string, bool> files_;  // picture files, whether they exist
};

}  // namespace

LayoutAudit::LayoutAudit(engine::Runtime& runtime, Measure measure, int settleFrames)
    : runtime_(runtime), measure_(std::move(measure)), settleFrames_(settleFrames) {}

std::vector<LayoutFinding> LayoutAudit::inspect(const std::string& view) const {
    return Inspection(runtime_, measure_, view).run();
}

void LayoutAudit::afterFrame() {
    const engine::DrawList drawn(runtime_);
    const std::string view = ViewLayers(drawn, runtime_.screen()).name();
    if (view != view_) {
        view_ = view;
        framesOnView_ = 0;
    }
    ++framesOnView_;
    const std::size_t picture = drawn.fingerprint();
    stillFrames_ = picture == picture_ ? stillFrames_ + 1 : 0;
    picture_ = picture;
    // Looked at once nothing has moved for a while (rows slide in one after another), or, on a screen
    // that keeps moving (a clock, a spinner), once it has shown for its settle frames.
    const bool settled = (framesOnView_ >= settleFrames_ / 2 && stillFrames_ >= kStillFrames) || framesOnView_ == settleFrames_;
    if (!settled || view_.empty() || audited_.contains(view_)) return;
    audited_.insert(view_);
    for (LayoutFinding& finding : inspect(view_)) {
        if (found_.emplace(finding.check, finding.path).second) findings_.push_back(std::move(finding));
    }
}

void LayoutAudit::report(std::ostream& out) const {
    for (const LayoutFinding& f : findings_) {
        out << "layout: " << f.view << ": " << f.check << ": " << f.path << ": " << f.detail << "\n";
    }
    out << "layout audit: " << audited_.size() << " screens audited, " << findings_.size() << " findings" << std::endl;
}

}  // namespace app
