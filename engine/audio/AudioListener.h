#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The ears of the scene. Sound is not placed in space, so only the global controls matter:
// the master volume and the pause switch (which also holds source timing still).
class AudioListener : public Component {
public:
    static float volume;
    static bool pause;
};

}  // namespace Engine
