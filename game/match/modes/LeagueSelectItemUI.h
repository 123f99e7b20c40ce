/*
 * Holds references to the parts of a league card and has no behaviour of its own: the selection
 * screen finds this component on each card it creates and fills the parts section by section.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
class Slider;
}  // namespace Engine::UI

// The parts of one league card of the selection screen, as the card template wires them.
class LeagueSelectItemUI : public Engine::Component {
public:
    // One map pack's place on the card. The root is switched off when the league has no pack at
    // this index.
    struct PackSlot {
        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::Label> name;
        Engine::Ref<Engine::UI::Image> border;
    };

    // Top section.
    Engine::Ref<Engine::UI::Image> iconBackground;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::GameObject> lockOverlay;
    Engine::Ref<Engine::UI::Label> nameText;
    Engine::Ref<Engine::GameObject> currentLeagueMarker;
    // Exactly one of this and reachedBlock is switched on, depending on whether the player's
    // trophies meet the requirement.
    Engine::Ref<Engine::GameObject> lockedBlock;
    Engine::Ref<Engine::UI::Label> lockedRequiredTrophiesText;
    Engine::Ref<Engine::GameObject> reachedBlock;
    Engine::Ref<Engine::UI::Label> requiredTrophiesText;
    Engine::Ref<Engine::UI::Label> nextRequiredTrophiesText;
    Engine::Ref<Engine::UI::Slider> progressSlider;

    // Rules section.
    Engine::Ref<Engine::UI::Label> trophiesWonText;
    Engine::Ref<Engine::UI::Label> trophiesLostText;
    Engine::Ref<Engine::UI::Label> pinDifficultyText;
    Engine::Ref<Engine::UI::Label> coinBonusText;
    Engine::Ref<Engine::UI::Label> xpBonusText;
    Engine::Ref<Engine::GameObject> lockMarker;
    Engine::Ref<Engine::UI::Button> playButton;  // its object is named "PlayButton"

    // Equipment section.
    Engine::Ref<Engine::GameObject> okBlock;
    Engine::Ref<Engine::UI::Label> okPowerText;
    Engine::Ref<Engine::GameObject> warningBlock;
    Engine::Ref<Engine::UI::Label> warningPowerText;
    Engine::Ref<Engine::UI::Label> messageText;

    // Map section: three slots.
    std::vector<PackSlot> packSlots;
};
