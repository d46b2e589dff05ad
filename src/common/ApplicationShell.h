#pragma once
// Builds the shell pieces that live for the whole run, kept across scene loads: the audio
// manager (shipped sound table), the back-key handler, the exit popup with its native dialogs
// (marked as the back key's exit popup) and the shared panel header (hidden until a back step or
// SetHUD shows it). Call once, in the first scene.

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::common {

// Returns the root "ApplicationShell" object; `parent` is normally null (a root object is needed to keep it).
engine::GameObject& buildApplicationShell(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::common
