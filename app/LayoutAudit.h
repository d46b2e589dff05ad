#pragma once
// The layout audit: reads the drawn widget tree of every view the autoplay reaches, once it has
// settled, and finds what a person would stumble on:
//   text      a label whose drawn size exceeds its rectangle (cut or spilling out);
//   covered   a widget that takes the pointer under another drawn widget (a popup or a screen shown
//             over it on purpose is no finding, nor a notice that comes and goes by itself; a banner
//             that stays, a toast or a sibling is);
//   outside   a graphic partly off the design area (one wholly off it waits to slide in);
//   picture   an image drawn as a plain white square because it has no picture, or its file is missing;
//   see-through  a screen whose backdrop lets the screen below show through.
// Texts are measured with the fonts the window draws with. The deliberate exceptions are listed in
// LayoutAudit.cpp with their reasons.
//
//   app::LayoutAudit audit(runtime, [&](const engine::Text& t) { return window.measureText(t); });
//   while (...) { runtime.step(dt); audit.afterFrame(); }
//   audit.report(std::cout);  // one line per finding and a last line with the counts

#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WindowModule.h"

namespace engine {
class Runtime;
class Text;
}  // namespace engine

namespace app {

struct LayoutFinding {
    std::string view;    // "hub", "deck card details popup"
    std::string check;   // "text", "covered", "outside", "picture", "see-through"
    std::string path;    // the widget, from its root canvas: "MainMenuCanvas/MainMenuView/..."
    std::string detail;  // what is wrong, in design units (the 720 x 1280 reference)
    bool operator==(const LayoutFinding&) const = default;
};

class LayoutAudit {
public:
    using Measure = std::function<std::optional<TextExtent>(const engine::Text&)>;

    // `settleFrames`: how long a view that keeps moving shows before it is audited; one that comes to
    // rest is audited from half that on (panels slide and fade in).
    LayoutAudit(engine::Runtime& runtime, Measure measure, int settleFrames = 60);

    // Call after every frame: audits the view showing once it has settled, each view once.
    void afterFrame();
    // The findings of what shows now, as `view` (exceptions left out).
    std::vector<LayoutFinding> inspect(const std::string& view) const;

    // Every finding so far, each widget's finding of a kind once (on the first view it showed on).
    const std::vector<LayoutFinding>& findings() const { return findings_; }
    const std::set<std::string>& viewsAudited() const { return audited_; }
    // Prints every finding, one a line, then "layout audit: N screens audited, M findings".
    void report(std::ostream& out) const;

private:
    engine::Runtime& runtime_;
    Measure measure_;
    int settleFrames_;
    std::string view_;
    int framesOnView_ = 0;
    int stillFrames_ = 0;       // frames the picture has not changed
    std::size_t picture_ = 0;   // the last frame's fingerprint
    std::set<std::string> audited_;
    std::vector<LayoutFinding> findings_;
    std::set<std::pair<std::string, std::string>> found_;  // (check, path) already reported
};

}  // namespace app
