#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

class ILaneDriver;
class Multiplayer;
struct MapPack;
struct OnlinePlayer;

// What the one-lane modes share: a lane from its template at the scene origin, unrotated,
// the local player alone in the roster, and the lane's side-mode set-up for that player with
// the pack's maps and ball (no skill picker, pin mass locked, automatic pin reset).
struct SoloLane {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<ILaneDriver> lane;
    std::shared_ptr<OnlinePlayer> player;  // null without a roster

    // `owner` names the mode in the warning about a missing lane template.
    static SoloLane Create(const Engine::Template& lanePrefab, Multiplayer* multiplayer,
                           const std::string& owner);
    void Init(const MapPack* pack, bool withFrameProgression) const;
};
