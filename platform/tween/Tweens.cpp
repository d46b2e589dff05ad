/*
 * Creates the ready-made tweens. Each function has make() register a state with the current
 * runtime's manager, then fills in its closures: capture stores the start value when the delay is
 * over, and apply writes a mix of start and end on each advance. The closures hold raw pointers to
 * what they change, so alive() must be asked before advanceTo() is called, as the manager,
 * Tween::kill() and the sequence walk do.
 */
#include "tween/Tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "tween/TweenManager.h"

namespace tween {
namespace {

using engine::Vec2;
using engine::Vec3;

// Does not clamp t: the Back curves go outside 0..1, and the result then overshoots a or b.
Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

std::shared_ptr<TweenState> make(engine::GameObject* target, float duration) {
    auto state = std::make_shared<TweenState>();
    // A zero or negative duration becomes 0, which advanceTo() completes on its first step past
    // the delay, without dividing by it.
    state->duration = duration > 0.f ? duration : 0.f;
    if (target) {
        state->target = target;
        state->hasTarget = true;
    }
    return TweenManager::current().add(state);
}

// Ties the tween to a component as well as to its object.
void watch(TweenState& state, engine::Component& component) {
    // A component can go while its object lives on, which the target check alone would miss.
    state.targetAlive = [ref = engine::Ref<engine::Component>(component)] { return static_cast<bool>(ref); };
}

}  // namespace

Tween move(engine::GameObject& target, Vec3 to, float duration) {
    auto s = make(&target, duration);
    // Shared by both closures: capture writes the value that apply later reads, and it lives as
    // long as either of them.
    auto start = std::make_shared<Vec3>();
    engine::GameObject* t = &target;
    // Runs when the delay is over, so the movement starts from where the object is then, not from
    // where it was at this call.
    s->capture = [t, start] { *start = t->transform().position(); };
    s->apply = [t, start, to](float e, float) { t->transform().setPosition(lerp(*start, to, e)); };
    return Tween(s);
}

Tween localMove(engine::GameObject& target, Vec3 to, float duration) {
    auto s = make(&target, duration);
    auto start = std::make_shared<Vec3>();
    engine::GameObject* t = &target;
    s->capture = [t, start] { *start = t->transform().localPosition(); };
    s->apply = [t, start, to](float e, float) { t->transform().setLocalPosition(lerp(*start, to, e)); };
    return Tween(s);
}

Tween anchorPos(engine::RectTransform& target, Vec2 to, float duration) {
    auto s = make(&target.gameObject(), duration);
    watch(*s, target);
    auto start = std::make_shared<Vec2>();
    engine::RectTransform* r = &target;
    s->capture = [r, start] { *start = r->anchoredPosition(); };
    s->apply = [r, start, to](float e, float) { r->setAnchoredPosition(*start + (to - *start) * e); };
    return Tween(s);
}

Tween anchorPosX(engine::RectTransform& target, float to, float duration) {
    auto s = make(&target.gameObject(), duration);
    watch(*s, target);
    auto start = std::make_shared<float>();
    engine::RectTransform* r = &target;
    s->capture = [r, start] { *start = r->anchoredPosition().x; };
    // The other axis is read afresh on each step instead of being captured, so an X tween and a Y
    // tween can run on the same rect without undoing each other.
    s->apply = [r, start, to](float e, float) { r->setAnchoredPosition({*start + (to - *start) * e, r->anchoredPosition().y}); };
    return Tween(s);
}

Tween anchorPosY(engine::RectTransform& target, float to, float duration) {
    auto s = make(&target.gameObject(), duration);
    watch(*s, target);
    auto start = std::make_shared<float>();
    engine::RectTransform* r = &target;
    s->capture = [r, start] { *start = r->anchoredPosition().y; };
    s->apply = [r, start, to](float e, float) { r->setAnchoredPosition({r->anchoredPosition().x, *start + (to - *start) * e}); };
    return Tween(s);
}

Tween scale(engine::GameObject& target, Vec3 to, float duration) {
    auto s = make(&target, duration);
    auto start = std::make_shared<Vec3>();
    engine::GameObject* t = &target;
    s->capture = [t, start] { *start = t->transform().localScale(); };
    s->apply = [t, start, to](float e, float) { t->transform().setLocalScale(lerp(*start, to, e)); };
    return Tween(s);
}

Tween scale(engine::GameObject& target, float to, float duration) { return scale(target, Vec3{to, to, to}, duration); }

Tween punchScale(engine::GameObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto s = make(&target, duration);
    s->ease = Ease::Linear;
    auto start = std::make_shared<Vec3>();
    engine::GameObject* t = &target;
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    const float back = elasticity < 0.f ? 0.f : (elasticity > 1.f ? 1.f : elasticity);
    s->capture = [t, start] { *start = t->transform().localScale(); };
    // Uses the raw progress and ignores the eased one, so setEase() has no effect on a punch.
    s->apply = [t, start, punch, swings, back](float, float raw) {
        if (raw >= 1.f) {
            t->transform().setLocalScale(*start);
            return;
        }
        // Each swing is half a sine wave, fading out as raw nears 1; those below zero are scaled
        // by elasticity. With vibrato 2 and elasticity 0.5, raw = 0.25 adds 0.75 of the punch, and
        // raw = 0.75 takes away 0.125 of it.
        float wave = std::sin(swings * std::numbers::pi_v<float> * raw);
        if (wave < 0.f) wave *= back;
        t->transform().setLocalScale(*start + punch * ((1.f - raw) * wave));
    };
    return Tween(s);
}

Tween fade(engine::CanvasGroup& target, float to, float duration) {
    auto s = make(&target.gameObject(), duration);
    watch(*s, target);
    auto start = std::make_shared<float>();
    engine::CanvasGroup* g = &target;
    s->capture = [g, start] { *start = g->alpha(); };
    s->apply = [g, start, to](float e, float) { g->setAlpha(*start + (to - *start) * e); };
    return Tween(s);
}

Tween fade(engine::Graphic& target, float to, float duration) {
    auto s = make(&target.gameObject(), duration);
    watch(*s, target);
    auto start = std::make_shared<float>();
    engine::Graphic* g = &target;
    s->capture = [g, start] { *start = g->color().a; };
    s->apply = [g, start, to](float e, float) {
        // The current colour is read on each step and only its alpha replaced, so a change of red,
        // green or blue made during the fade is kept.
        engine::Color c = g->color();
        c.a = *start + (to - *start) * e;
        g->setColor(c);
    };
    return Tween(s);
}

Tween to(float from, float to, float duration, std::function<void(float)> set, engine::GameObject* owner) {
    // No capture is needed, as the start is given. Without an owner nothing stops the tween early
    // except a kill, so whatever `set` refers to must outlive it.
    auto s = make(owner, duration);
    s->apply = [from, to, set = std::move(set)](float e, float) {
        if (set) set(from + (to - from) * e);
    };
    return Tween(s);
}

Tween delayedCall(float seconds, std::function<void()> fn, engine::GameObject* owner) {
    auto s = make(owner, 0.f);
    // All the waiting is in the delay; with a duration of 0 the tween completes on the first
    // advance that reaches it.
    s->delay = seconds > 0.f ? seconds : 0.f;
    s->ease = Ease::Linear;
    // The call sits in the onComplete slot: setting onComplete() on the returned handle replaces
    // it, kill() drops it and kill(true) runs it at once.
    s->onComplete = std::move(fn);
    return Tween(s);
}

int killAll(engine::GameObject& target, bool complete) { return TweenManager::current().killAll(target, complete); }

}  // namespace tween
