#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {
class Transform;
namespace UI {
class Image;
class Label;
class Slider;
}  // namespace UI
}  // namespace Engine

// The parts of one league's tab on the ladder screen, as the scene wires them.
class LeagueTabUI : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> lootBoxTitleText;
    Engine::Ref<Engine::UI::Image> lootBoxImage;
    // Common, rare and mythic, in that order.
    std::vector<Engine::Ref<Engine::UI::Label>> oddsTexts;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> iconBackground;
    Engine::Ref<Engine::UI::Image> labelBackground;
    Engine::Ref<Engine::UI::Label> leagueNumberText;
    Engine::Ref<Engine::UI::Label> nameText;
    Engine::Ref<Engine::UI::Label> trophiesWonText;
    Engine::Ref<Engine::UI::Label> trophiesLostText;
    Engine::Ref<Engine::UI::Label> coinsMultiplierText;
    Engine::Ref<Engine::UI::Label> xpMultiplierText;
    Engine::Ref<Engine::UI::Image> bottomLabelBackground;
    Engine::Ref<Engine::UI::Label> bottomLeagueNumberText;
    Engine::Ref<Engine::UI::Label> bottomNameText;
    Engine::Ref<Engine::UI::Slider> progressSlider;
    Engine::Ref<Engine::GameObject> currentLeagueMarker;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<Engine::GameObject> progressFrame;  // the frame of the progress text
    Engine::Ref<Engine::Transform> mapRow;          // the map-pack previews
};

// The parts of one map-pack preview of a tab's map row.
class MapPreviewUI : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Image> border;
    Engine::Ref<Engine::UI::Label> nameText;
    Engine::Ref<Engine::GameObject> lockObject;
    Engine::Ref<Engine::GameObject> newBadge;
};
