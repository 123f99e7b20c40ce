/*
 * Resets the UI's shared state, then adds its systems to the player loop, so that keyboard and
 * pointer input are handled ahead of Update and layout follows it.
 */
#include "engine/ui/UiHooks.h"

#include "engine/core/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchScreenKeyboard.h"

namespace Engine {

void RegisterUiHooks() {
    UI::TouchScreenKeyboard::Reset();
    UI::EventSystem::Reset();
    UI::Canvas::InvalidateDrawList();
    PlayerLoop::AddSystem(LoopPhase::PreUpdate, "Engine.UI.Keyboard",
                          [] { UI::TouchScreenKeyboard::Update(); });
    PlayerLoop::AddSystem(LoopPhase::PreUpdate, "Engine.UI.Pointer",
                          [] { UI::EventSystem::Process(); });
    // Drops the last frame's list, so the next request builds a fresh one.
    PlayerLoop::AddSystem(LoopPhase::Update, "Engine.UI.DrawListMark",
                          [] { UI::Canvas::InvalidateDrawList(); });
    PlayerLoop::AddSystem(LoopPhase::PostLateUpdate, "Engine.UI.Canvas",
                          [] { UI::Canvas::LayOutFrame(); });
}

}  // namespace Engine
