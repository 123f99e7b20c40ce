#pragma once

// What the visuals content's files share. Not for use outside content/visuals.

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content::Visuals {

// The landing dust: a root with a burst system as its child.
Engine::GameObject* BuildLandingParticles(Engine::Transform* parent);

}  // namespace Content::Visuals
