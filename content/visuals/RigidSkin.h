#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Mesh;
class Transform;
}  // namespace Engine

namespace Content::Visuals {

// One part of a bowler made of rigid pieces that follow the figure's bones: the pieces are
// merged into this object's mesh, in this object's space, whenever a bone moved. So a part
// keeps one renderer and one material (which the look dresses) while its pieces move with
// the arm, the legs or the head.
class RigidSkin : public Engine::Component {
public:
    struct Piece {
        Engine::Ref<Engine::Transform> bone;
        std::shared_ptr<Engine::Mesh> mesh;
        Engine::Vector3 position;  // in the bone's space
        Engine::Quaternion rotation;
    };
    std::vector<Piece> pieces;

    RigidSkin() = default;
    // A copy builds its own mesh.
    RigidSkin(const RigidSkin& other) : Component(other), pieces(other.pieces) {}

    void Awake() override;
    void LateUpdate() override;
    // Rebuilds the mesh when a bone moved since the last build (or always, with force).
    void Rebuild(bool force = false);

private:
    std::shared_ptr<Engine::Mesh> merged_;
    std::vector<Engine::Matrix4x4> placed_;
};

}  // namespace Content::Visuals
