#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/match/round/ILaneDriver.h"

class FrameManager;
class IBall;
class PinListener;
class Round;
class RoundManager;
class RoundNotif;
class SkillManager;

// One bowling lane of a match, played by one participant. It binds the participant's ball to
// the lane's frame keeper, pins and skill state (the other components of the lane object),
// shows one map per frame, starts and ends the phases, takes an eliminated participant out
// of play and triggers the Windfall skill at the lane end. Main thread only; every delay is
// a tween or a delayed call bound to the lane's objects.
class Lane : public ILaneDriver {
public:
    static constexpr float kMapTransitionDuration = 0.5f;

    // ---- state ----
    Engine::Vector3 lanePosition;
    Engine::Ref<Engine::GameObject> currentMap;
    Engine::Ref<Round> currentRound;
    Engine::Ref<PinListener> pinListener;
    Engine::Ref<FrameManager> frameManager;
    Engine::Ref<SkillManager> skillManager;
    Engine::Ref<IBall> playerBall;
    bool isPlayerLane = false;
    bool isPinMassLocked = false;
    int playerId = -1;
    std::vector<Engine::Template> mapPackMaps;
    int mapPackIndex = 0;
    int mapTransitionCountInPhase = 0;

    int PlayedId() const override { return playerId; }

    void OnDestroy() override;

    // The league set-up: the lane follows the round's phases and map selections.
    void Init(const LaneSettings& settings, ISkillPicker* skillPicker,
              RoundNotif* roundNotif) override;
    // The side modes' set-up: no round event is followed.
    void Init(const LaneSettings& settings, ISkillPicker* skillPicker, bool pinMassLocked,
              bool autoPinReset, bool withFrameProgression) override;

    void StartPhase(int numberOfFrames) override;
    void StartDefaultPhase() { StartPhase(2); }
    void EndPhase();
    // The map of the next frame, or only a new rack once the phase's maps are shown.
    void LaneMapTransition();
    // Replaces the scenery, sliding the old map down and the new one up over the duration,
    // or at once with duration 0.
    void MapTransition(const Engine::Template& map, float movementDuration);
    void EliminatePlayer() override;
    // At the lane end: with the Windfall skill a standing pin may fall. True when one does.
    bool TriggerLaneSkill();

    void SetMapMack(const std::vector<Engine::Template>& maps) override;
    void Freeze(bool isFrozen);
    void ResetLane();
    void SetPinMass(float mass);
    void LockPinsPhysics(bool isLocked);
    Engine::Transform* GetSpawnPoint() const;
    Engine::Vector3 GetPinTarget(Engine::Vector3 point) const;
    Engine::Vector3 GetOptimalPinTarget() const;

private:
    void TakeSettings(const LaneSettings& settings);
    void TakeComponents();
    void GivePinsTheMap();
    void BindBall(BallType ballType);
    void InitCamera();
    void Unsubscribe(bool withNotice);
    Engine::GameObject* CreateMap(const Engine::Template& map, Engine::Vector3 at);

    std::shared_ptr<OnlinePlayer> player_;
    Engine::Ref<RoundManager> subscribedRound_;
    Engine::Ref<RoundNotif> subscribedNotif_;
    bool quickResetSubscribed_ = false;
};
