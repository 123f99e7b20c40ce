#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI

// The parts of one daily-reward card, on the card template's root.
class DailyRewardItemUI : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> dayText;  // "01", "02", ...
    Engine::Ref<Engine::GameObject> rareMarker;
    Engine::Ref<Engine::GameObject> mythicMarker;
    // One icon slot is shown: a shirt, shoes, a bag, or anything else.
    Engine::Ref<Engine::UI::Image> shirtIcon;
    Engine::Ref<Engine::UI::Image> shoesIcon;
    Engine::Ref<Engine::UI::Image> bagIcon;
    Engine::Ref<Engine::UI::Image> defaultIcon;
    Engine::Ref<Engine::UI::Label> quantityText;
    Engine::Ref<Engine::UI::Label> nameText;
    // Shown for a claimed card; the second one only when the next card is claimed too.
    std::vector<Engine::Ref<Engine::GameObject>> claimedMarkers;
    Engine::Ref<Engine::GameObject> claimableMarker;
    Engine::Ref<Engine::GameObject> lockedMarker;
    Engine::Ref<Engine::UI::Button> button;
};
