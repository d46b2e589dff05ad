#pragma once
// The settings module on the embedded backend: the root context, stand-ins for the login and
// scene-loader modules' shared signals, an audio manager, a registered player signed in (or a guest,
// by the player model's type), and the module built at the scene root. Records the panels asked
// for and the scene requests in one sequence.

#include <string>
#include <vector>

#include "RootFixture.h"
#include "ShellStandIn.h"
#include "async/AsyncSignals.h"
#include "common/AudioManager.h"
#include "data/IPlayer.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "login/LoginSignals.h"
#include "settings/SettingsBootStrap.h"
#include "ioc/SceneView.h"
#include "settings/SettingsSignals.h"

namespace settingstest {

using namespace com::tarnwickgames;

using testsupport::ShellStandInContext;

class SettingsFixture : public testsupport::RootFixture {
protected:
    explicit SettingsFixture(bool scripted = false) : RootFixture(scripted) {
        shell = ioc::makeContext<ShellStandInContext>();
        // The shipped sound table, so the music has a source to play at the volume set.
        runtime.assets().setRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                                 "assets");
        engine::GameObject::create("AudioManager").addComponent<common::AudioManager>();
        listeners.push_back(get<login::OnEnableLoginPanelSignal>()->scoped(
            [this](const bool& show) { events.push_back(std::string("login panel ") + (show ? "on" : "off")); }));
        listeners.push_back(get<login::OnEnableRegisterPanelSignal>()->scoped(
            [this](const bool& show) { events.push_back(std::string("register panel ") + (show ? "on" : "off")); }));
        listeners.push_back(get<async::LoadSceneSignal>()->scoped([this](const async::SceneType& t,
                                                                         const async::SceneLoadType& l) {
            if (t == async::SceneType::MainMenu && l == async::SceneLoadType::Unload) events.emplace_back("menu unloaded");
        }));
    }

    // A player of `playerType` in the model (on the backend a registered account is signed in).
    void start(const std::string& playerType, nlohmann::json extra = nlohmann::json::object()) {
        if (!transport) signIn();
        nlohmann::json doc = {{"playerId", "p-1"},          {"email", "ada@example.com"}, {"userName", "Ada"},
                              {"displayName", "Ada"},       {"playerType", playerType},   {"referralCode", "RC42"},
                              {"icon", "Player02"},         {"phoneNumber", ""},           {"emailId", "ada@example.com"}};
        doc.update(extra);
        get<data::IPlayer>()->fill(doc);
        settings::v2::buildSettingsModule();
        frames(1);
    }

    void open() { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(mainmenu::v2::CanvasType::Settings, true); }

    engine::GameObject& object(std::string_view path) {
        engine::GameObject* root = engine::GameObject::find("SettingsBootStrap");
        engine::GameObject* found = root ? root->findChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool shown(std::string_view path) { return object(path).activeInHierarchy(); }
    void press(std::string_view path) { object(path).getComponent<engine::Button>()->press(); }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text(); }
    void type(std::string_view path, const std::string& value) {
        object(path).getComponent<engine::InputField>()->setText(value);
    }
    engine::Slider& slider(std::string_view path) { return *object(path).getComponent<engine::Slider>(); }
    engine::Preferences& prefs() { return runtime.preferences(); }
    // A signal of the settings module's own context.
    template <class S>
    std::shared_ptr<S> moduleSignal() {
        return ioc::contextFor(object("SettingsCanvas/SettingsScreen"))->injectionBinder().get<S>();
    }
    float musicSourceVolume() {
        const auto* music = common::AudioManager::instance()->find("Mainmenu");
        return music != nullptr && music->audioSource ? music->audioSource->volume() : -1.f;
    }

    static constexpr const char* panel = "SettingsCanvas/SettingsScreen/Body/";
    static constexpr const char* form = "SettingsCanvas/ProfileForm/Form/";

    std::unique_ptr<ioc::Context> shell;
    std::vector<ioc::ScopedListener> listeners;
    std::vector<std::string> events;
};

}  // namespace settingstest
