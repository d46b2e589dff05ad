// Sequences: placement of tweens, intervals and callbacks on one timeline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

TEST(SequenceTest, PlacesAppendedJoinedAndInsertedItemsOnTheTimeline) {
    Runtime runtime;
    GameObject& a = GameObject::createUi("A");
    GameObject& b = GameObject::createUi("B");
    std::vector<std::pair<std::string, double>> log;
    // Returns a callback that records its label with the engine time at which it runs. The label
    // is captured by copy because the parameter is gone by then; log and runtime outlive the
    // sequence and are captured by reference.
    auto mark = [&](std::string what) { return [&log, &runtime, what] { log.emplace_back(what, runtime.time().time()); }; };

    tween::Sequence seq;
    // The first tween takes 0 to 0.5, and the joined one starts with it and ends at 0.25. The
    // interval runs to 0.75, where the callback fires and the scale begins, ending at 1.25. The
    // inserted callback has an absolute time, so it moves nothing.
    seq.append(tween::anchorPosX(*a.rectTransform(), 100.f, 0.5f).onComplete(mark("a done")))
        .join(tween::anchorPosY(*b.rectTransform(), 100.f, 0.25f).onComplete(mark("b done")))
        .appendInterval(0.25f)
        .appendCallback(mark("callback"))
        .append(tween::scale(a, 2.f, 0.5f).onStart(mark("scale start")))
        .insertCallback(0.1f, mark("early"));
    seq.onComplete(mark("sequence done"));
    EXPECT_FLOAT_EQ(seq.duration(), 1.25f);
    // 30 steps of 0.05 s reach 1.5 s, past the end at 1.25. Every expected time is a multiple of
    // the step, so each event can be seen at its exact moment.
    runtime.run(30, 0.05f);

    // The callback and the scale's start share 0.75 and must keep the order in which they were
    // appended.
    const std::vector<std::pair<std::string, double>> expected = {
        {"early", 0.10}, {"b done", 0.25}, {"a done", 0.50}, {"callback", 0.75}, {"scale start", 0.75},
        {"sequence done", 1.25}};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].first, expected[i].first);
        // The clock is a sum of float steps, so times are compared with a small tolerance.
        EXPECT_NEAR(log[i].second, expected[i].second, 1e-4) << log[i].first;
    }
    EXPECT_EQ(a.transform().localScale(), (Vec3{2.f, 2.f, 2.f}));
}

TEST(SequenceTest, KillingASequenceStopsItsChildren) {
    Runtime runtime;
    GameObject& a = GameObject::createUi("A");
    tween::Sequence seq;
    seq.append(tween::anchorPosX(*a.rectTransform(), 100.f, 1.f));
    runtime.step(0.1f);
    // Taken a tenth of the way through the tween, so there is plenty of movement left that a
    // surviving child would make.
    const float where = a.rectTransform()->anchoredPosition().x;
    seq.kill();
    // Two more seconds, twice the tween's whole length; without the kill it would have arrived at
    // 100.
    runtime.run(20, 0.1f);
    EXPECT_EQ(a.rectTransform()->anchoredPosition().x, where);
}

// A banner that slides in, rests and slides back is acted on until the last slide ends.
TEST(SequenceTest, ItsTargetsAreActedOnUntilTheirLastChildEnds) {
    Runtime runtime;
    GameObject& banner = GameObject::createUi("Banner");
    GameObject& other = GameObject::createUi("Other");
    tween::Sequence seq;
    // The slides cover 0 to 1 s and 4 to 5 s, leaving a gap of three seconds in which no child is
    // running.
    seq.insert(0.f, tween::anchorPosY(*banner.rectTransform(), -90.f, 1.f));
    seq.insert(4.f, tween::anchorPosY(*banner.rectTransform(), 160.f, 1.f));
    const auto& tweens = tween::TweenManager::current();
    struct Case {
        double at;
        bool acted;
    };
    // One runtime serves all cases and its clock only moves forward, so the times must ascend. At
    // 2.5 the banner is at rest between its slides but still counts as acted on; at 5.5 the last
    // slide is over.
    for (const Case c : {Case{0.5, true}, Case{2.5, true}, Case{4.5, true}, Case{5.5, false}}) {
        while (runtime.time().time() < c.at) runtime.step(0.1f);
        EXPECT_EQ(tweens.acts(banner), c.acted) << c.at;
        EXPECT_FALSE(tweens.acts(other)) << c.at;
    }
}

TEST(SequenceTest, AChildWhoseTargetDiesIsSkipped) {
    Runtime runtime;
    GameObject& a = GameObject::createUi("A");
    GameObject& b = GameObject::createUi("B");
    bool done = false;
    tween::Sequence seq;
    seq.append(tween::anchorPosX(*a.rectTransform(), 100.f, 0.5f)).append(tween::anchorPosX(*b.rectTransform(), 100.f, 0.5f));
    seq.onComplete([&] { done = true; });
    runtime.step(0.1f);
    // Destroyed after 0.1 s, while its own tween of 0.5 s is still under way and the tween on b
    // has not begun.
    a.destroy();
    runtime.run(20, 0.1f);
    // Losing a target neither stops the sequence nor holds back its completion: the later child
    // still runs to its full value.
    EXPECT_TRUE(done);
    EXPECT_EQ(b.rectTransform()->anchoredPosition().x, 100.f);
}

}  // namespace
