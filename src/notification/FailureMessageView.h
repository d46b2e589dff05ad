#pragma once
// The message toast: shows a text for one second, green after a successful registration and
// red otherwise. Mediated by the root context.

#include <memory>
#include <string>

#include "common/FunctionTimer.h"
#include "common/UIView.h"
#include "data/IPlayer.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::notification {

class FailureMessageView : public common::UIView {
public:
    FailureMessageView() = default;
    // Built by code once; never copied from a template.
    FailureMessageView(const FailureMessageView&) = delete;

    // Seconds a message stays.
    static constexpr float kShowSeconds = 1.f;
    static constexpr engine::Color kSuccess{0.05f, 0.5f, 0.15f, 1.f};
    static constexpr engine::Color kFailure{0.75f, 0.05f, 0.05f, 1.f};

    engine::Ref<engine::Text> m_responseText;
    // The running toast countdown, if any.
    common::FunctionTimer::Handle timer;
    // The live player model (its registration flag picks the colour).
    std::shared_ptr<data::IPlayer> player;

    // Shows `message` for a full second from now, replacing any message shown.
    void showResponse(const std::string& message);

protected:
    void awake() override;

private:
    void paint(const std::string& message);
};

}  // namespace com::tarnwickgames::notification
