#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

// The mesh a MeshRenderer on the same object draws (and physics may read).
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> mesh() const { return sharedMesh; }
    bool IsBehaviour() const override { return false; }
};

}  // namespace Engine
