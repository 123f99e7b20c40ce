/*
 * Prepares a lane for one player in two steps: Create spawns the lane and takes the player from
 * the roster, and Init passes the player and the pack's settings to the lane's driver. Init does
 * nothing when either is missing, so a caller may run both without checking in between.
 */
#include "game/match/round/SoloLane.h"

#include "engine/core/Engine.h"
#include "game/match/round/ILaneDriver.h"
#include "game/match/round/MapPack.h"
#include "game/match/round/Multiplayer.h"
#include "game/match/round/OnlinePlayer.h"

SoloLane SoloLane::Create(const Engine::Template& lanePrefab, Multiplayer* multiplayer,
                          const std::string& owner) {
    SoloLane out;
    Engine::GameObject* go = lanePrefab.IsSet()
                                 ? Engine::Instantiate(lanePrefab, Engine::Vector3::zero(),
                                                       Engine::Quaternion::identity())
                                 : nullptr;
    out.object = go;
    // An object that spawns without a driver is still kept in `object`, so the caller can destroy
    // it.
    out.lane = go ? go->GetComponent<ILaneDriver>() : nullptr;
    if (!out.lane) Engine::Debug::LogWarning(owner + ": no lane template to play on");
    if (multiplayer) {
        multiplayer->StartMatchmaking(0, 1, 0);
        out.player = multiplayer->GetPlayer(0);
    }
    return out;
}

void SoloLane::Init(const MapPack* pack, bool withFrameProgression) const {
    ILaneDriver* l = lane.Get();
    // A null pack is no reason to stop: the lane then gets the default maps and ball.
    if (!l || !player) return;
    LaneSettings settings;
    settings.player = player;
    if (pack) {
        settings.maps = pack->maps;
        settings.ballType = pack->ballType;
    }
    settings.isPlayerLane = true;
    l->Init(settings, nullptr, true, true, withFrameProgression);
}
