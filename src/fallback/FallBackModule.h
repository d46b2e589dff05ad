#pragma once
// Builds the fallback countdown's scene object. It has no bootstrap: its view registers with
// the root context, which pairs it with FallBackMediator.

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::fallback {

// Builds "FallBackView" under `parent` (the root module's object, or the scene root; never
// below another module's bootstrap). The root context must exist.
engine::GameObject& buildFallBackView(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::fallback
