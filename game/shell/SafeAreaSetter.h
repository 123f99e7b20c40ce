#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

// Keeps one panel of a canvas fitted to the screen's safe area: its anchors follow the safe
// rectangle as a fraction of the canvas, re-applied on the frame after the area changes.
class SafeAreaSetter : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Engine::UI::RectTransform> panelSafeArea;  // taken from its object at start
    Engine::Rect currentSafeArea;                          // last applied, in screen pixels

    void Start() override;
    void Update() override;
    void ApplySafeArea();
};
