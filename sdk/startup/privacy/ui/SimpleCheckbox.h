#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Zantry::Moxel::Privacy::UI {

// A checkbox that toggles on pointer down (unless locked), shows its checked or unchecked
// look and raises onToggle with the new state.
class SimpleCheckbox : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::GameObject> checkmark;
    std::string checkedSprite;
    std::string uncheckedSprite;
    Engine::Color checkedColor = Engine::Color::white();
    Engine::Color uncheckedColor = Engine::Color::white();
    bool locked = false;
    Engine::UI::UiEvent<bool> onToggle;

    bool isChecked() const { return checked_; }
    // Changes the state without raising onToggle.
    void SetChecked(bool checked);

    void Awake() override { Refresh(); }
    void OnPointerDown(Engine::UI::PointerEventData& data) override;

private:
    void Refresh();
    bool checked_ = false;
};

}  // namespace Zantry::Moxel::Privacy::UI
