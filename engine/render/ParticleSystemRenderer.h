#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// The material a ParticleSystem on the same object draws with. Without one the system
// draws soft additive dots.
class ParticleSystemRenderer : public Renderer {};

}  // namespace Engine
