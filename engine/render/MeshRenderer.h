#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws the MeshFilter's mesh of its object with its material.
class MeshRenderer : public Renderer {};

}  // namespace Engine
