/*
 * Tracks whether a widget is usable and pressed and picks its tint from that: the pointer handlers
 * set the pressed flag, CurrentTint reads it, and the disabled colour takes precedence.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A widget switched off in mid-press must not look pressed when switched on again.
    if (!value) pressed_ = false;
    OnInteractableChanged();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && detail::GroupsAllowInteraction(this);
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabledColor;
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

}  // namespace Engine::UI
