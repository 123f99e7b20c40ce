#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Label;
}

// The panel that covers the screen from the hub's creation until the SDK has initialised,
// with a "LOADING" text whose dots cycle every 0.4 s.
class LoadingScreen : public Engine::Component {
public:
    static constexpr float kDotInterval = 0.4f;

    Engine::Ref<Engine::GameObject> loadingScreen;
    Engine::Ref<Engine::UI::Label> loadingText;
    bool isGameStartLoadingScreenActive = false;
    float loadingTextAnimationTimer = 0;

    void ShowGameStartLoadingScreen(bool show);
    void Update() override;
};
