#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Material;
class ParticleSystem;
class PhysicMaterial;
class Transform;
}  // namespace Engine

namespace Content::Lane {

// The builders behind the registered templates, and the small helpers they share.
struct LaneBuilders {
    static Engine::GameObject* BuildLane();
    static Engine::GameObject* BuildPin();
    static Engine::GameObject* BuildPinParticles();

    struct MapShape {
        std::string name;
        int pinType = 0;  // PinType
        bool bumpers = false;
        float approachHalfWidth = 0;  // 0: the regulation width
        bool ramp = false;
        bool slalom = false;
        bool canPyramid = false;
        bool pockets = false;
        // Lane objects of the newer maps.
        bool hoop = false;       // a basket over the middle and a conveyor before it
        bool waterway = false;   // a jump pad, a water stretch, two connected side currents
        bool giantGate = false;  // a gate that enlarges the ball, two mines after it
        // A screen hung on ropes, a mirror strip, a trapdoor, a heavy crate, a spinner and a
        // rack held still until the ball passes its key.
        bool funfair = false;
        // The approach (and the ramp) on the "Sticky" layer: the Sticky skill holds the ball
        // on it where the map would lift it off (the ramp's crest, a jump pad, a mine).
        bool sticky = false;
        // The side modes' maps: a pattern rack of that many rows in a tight triangle (0: the
        // lane's own rack), and the finish line's side-mode form.
        int patternRows = 0;
        bool specialFinishLine = false;
    };
    // The physics layer of the surfaces the Sticky skill holds the ball on.
    static constexpr int kStickyLayer = 8;
    // The physics and render layer of the floor under a mirror strip: the reflection camera
    // does not draw it (it would see the floor's underside instead of the scene).
    static constexpr int kUnreflectedLayer = 9;
    static Engine::GameObject* BuildMap(const MapShape& shape);

    // A one-shot burst of `count` particles (no play on awake), in world space.
    static Engine::ParticleSystem* Effect(const std::string& name, Engine::Transform* parent,
                                          Engine::Color colour, int count, float speed);
    // A lit material of one colour.
    static std::shared_ptr<Engine::Material> Paint(Engine::Color colour);
    static std::shared_ptr<Engine::PhysicMaterial> Surface(const std::string& name, float friction,
                                                           float bounciness);
    // A static box with its collider and look, centred at `center` (local to `parent`).
    static Engine::GameObject* Block(const std::string& name, Engine::Transform* parent,
                                     Engine::Vector3 center, Engine::Vector3 size,
                                     const std::string& tag,
                                     const std::shared_ptr<Engine::PhysicMaterial>& surface,
                                     Engine::Color colour);
};

}  // namespace Content::Lane
