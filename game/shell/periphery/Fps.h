#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
}

// A frame-rate overlay: every 0.1 s of game time a smoothed frame time, shown as
// "FPS: n". The engine draws no immediate-mode text, so the reading goes to a label at
// (5, 40), 100 x 25, that the component creates on top of everything when none is set.
class Fps : public Engine::Component {
public:
    static constexpr float kInterval = 0.1f;
    static constexpr float kSmoothing = 0.1f;

    Engine::Ref<Engine::UI::Label> label;

    float deltaTime = 0;
    float count = 0;

    void Start() override;

    // One smoothing step with the last frame's duration.
    void Sample(float frameDuration);
    // "FPS: " and the count rounded to the nearest integer, halves to even.
    std::string Text() const;
};

// A frame-rate label that follows every frame.
class ShowFPS : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> text;
    float deltaTime = 0;

    void Update() override;
    void Sample(float frameDuration);
};

// Fixes the frame rate at creation: no vertical sync, 60 frames a second.
class FrameRateInitializer : public Engine::Component {
public:
    void Awake() override;
};
