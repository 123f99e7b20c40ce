#pragma once

namespace Engine {
class Transform;
}
class GameUIManager;
class OneHundredPinManager;
class PinSurvivalManager;

namespace Content::Match {
struct MatchObjects;
}

namespace Content::SideModes {

constexpr const char* kHundredPinsMapPack = "MapPack_HundredPins";
constexpr const char* kPinSurvivalMapPack = "MapPack_PinSurvival";
// The bags of content/resources/LootBags the modes open.
constexpr const char* kHundredPinsLootBag = "bag-elite";
constexpr const char* kPinSurvivalLootBag = "bag-champion";

struct SideModes {
    OneHundredPinManager* hundredPins = nullptr;
    PinSurvivalManager* pinSurvival = nullptr;
};

// Both side modes, each on its own object: their buttons on the home screen under `menu`,
// their popups, HUDs and end screens under `uiRoot` (raised below the loot-bag screens and
// the wipe by the caller) and the in-game parts under the HUD.
SideModes BuildSideModes(GameUIManager* ui, const Content::Match::MatchObjects& match,
                         Engine::Transform* uiRoot, Engine::Transform* menu);

}  // namespace Content::SideModes
