/*
 * Keeps a switch's state, its graphic and its group in step. Clicks and both setters end in Set,
 * which updates the state, shows or hides the graphic, tells the group, and fires the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    if (GameObject* g = graphic.Get()) g->SetActive(value);
    // Only turning on reaches the group. It switches the others off with false, so the calls don't
    // loop.
    if (value)
        if (ToggleGroup* gr = group_.Get()) gr->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_.Reset(g);
    if (g) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_)
        if (ToggleGroup* g = group_.Get(); g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

}  // namespace Engine::UI
