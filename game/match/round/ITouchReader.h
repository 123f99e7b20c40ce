#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

// What the one-lane modes hear of the scene's touch reader: where each touch starts and
// where it ends, in screen pixels. The touch reader component derives from this.
class ITouchReader : public Engine::Component {
public:
    Engine::Event<Engine::Vector2> OnStartTouch;
    Engine::Event<Engine::Vector2> OnEndTouch;
};
