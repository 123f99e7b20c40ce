#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

// Base of the widgets that take input. A widget takes input while it is interactable and
// every canvas group above it (up to one that ignores its parents) is interactable. Its
// target graphic is tinted by its state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable, enabled, active and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The tint of the target graphic for the current state.
    Color CurrentTint() const;

    void Awake() override;
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    // Called when interactable changes.
    virtual void OnInteractableChanged() {}

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine::UI
