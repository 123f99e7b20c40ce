/*
 * Keeps the checkbox's look in step with its state: both ways of changing checked_ redraw through
 * Refresh, but only a pointer press notifies listeners.
 */
#include "sdk/startup/privacy/ui/SimpleCheckbox.h"

#include "engine/core/GameObject.h"

namespace Zantry::Moxel::Privacy::UI {

void SimpleCheckbox::SetChecked(bool checked) {
    checked_ = checked;
    Refresh();
}

void SimpleCheckbox::OnPointerDown(Engine::UI::PointerEventData&) {
    if (locked) return;
    checked_ = !checked_;
    Refresh();
    // Raised after the redraw, so listeners find the new state already in place.
    onToggle.Invoke(checked_);
}

void SimpleCheckbox::Refresh() {
    if (Engine::UI::Image* i = image.Get()) {
        i->sprite = checked_ ? checkedSprite : uncheckedSprite;
        i->color = checked_ ? checkedColor : uncheckedColor;
    }
    if (Engine::GameObject* mark = checkmark.Get()) mark->SetActive(checked_);
}

}  // namespace Zantry::Moxel::Privacy::UI
