/*
 * Binds three empty handlers to the touch reader in Start and unbinds them in OnDestroy, so
 * touches reach this component but change nothing.
 */
#include "game/match/ball/ThrowInputUI.h"

#include "game/match/ball/InputManager.h"

using Handler = Engine::Delegate<void(Engine::Vector2)>;

void ThrowInputUI::Start() {
    if (!touchReader) touchReader = InputManager::Instance();
    // With no reader nothing is bound, and OnDestroy leaves by the same test.
    if (!touchReader) return;
    touchReader->OnStartTouch.Add(Handler::Bind(this, &ThrowInputUI::StartHoldEffect));
    touchReader->OnUpdateTouch.Add(Handler::Bind(this, &ThrowInputUI::UpdateHoldEffect));
    touchReader->OnEndTouch.Add(Handler::Bind(this, &ThrowInputUI::ReleaseHoldEffect));
}

void ThrowInputUI::OnDestroy() {
    if (!touchReader) return;
    // Freshly bound delegates must match those added in Start by object and method.
    touchReader->OnStartTouch.Remove(Handler::Bind(this, &ThrowInputUI::StartHoldEffect));
    touchReader->OnUpdateTouch.Remove(Handler::Bind(this, &ThrowInputUI::UpdateHoldEffect));
    touchReader->OnEndTouch.Remove(Handler::Bind(this, &ThrowInputUI::ReleaseHoldEffect));
}

void ThrowInputUI::StartHoldEffect(Engine::Vector2) {}
void ThrowInputUI::UpdateHoldEffect(Engine::Vector2) {}
void ThrowInputUI::ReleaseHoldEffect(Engine::Vector2) {}
