/*
 * Fits a panel to the safe area at start and whenever a per-frame comparison finds that the area
 * has changed.
 */
#include "game/shell/SafeAreaSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SafeAreaSetter::Start() {
    panelSafeArea = GetComponent<Engine::UI::RectTransform>();
    ApplySafeArea();
}

void SafeAreaSetter::Update() {
    if (!(Engine::Screen::safeArea() == currentSafeArea)) ApplySafeArea();
}

void SafeAreaSetter::ApplySafeArea() {
    if (!panelSafeArea) return;
    const Engine::Rect safe = Engine::Screen::safeArea();
    currentSafeArea = safe;
    if (!canvas) return;
    const Engine::Rect pixels = canvas->pixelRect();
    // A canvas without a size would make the divisions below divide by zero.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    // On a canvas 1000 pixels high, a safe area from y = 50 to 950 gives vertical anchors of 0.05
    // and 0.95.
    panelSafeArea->SetAnchors({safe.x / pixels.width, safe.y / pixels.height},
                              {safe.xMax() / pixels.width, safe.yMax() / pixels.height});
}
