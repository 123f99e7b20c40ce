/*
 * Runs a lane by reacting to events. An Init overload stores the settings, shows the first map,
 * wires ball, frames and pins together, and subscribes to whatever will drive the lane later. On a
 * league lane a finished frame and the round's map selection both end in LaneMapTransition, which
 * either changes the map or asks for a new rack. Map changes go through CreateMap, which also
 * hands the new map's pin data to the pins. Unsubscribe takes the wiring apart again, using the
 * subscribed members to know what was connected.
 */
#include "game/match/lane/Lane.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/match/lane/FrameManager.h"
#include "game/match/lane/ILaneBall.h"
#include "game/match/lane/LaneScene.h"
#include "game/match/lane/PinListener.h"
#include "game/match/lane/SkillManager.h"
#include "game/match/round/CameraMovement.h"
#include "game/match/round/IBall.h"
#include "game/match/round/ILaneCamera.h"
#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/Round.h"
#include "game/match/round/RoundManager.h"
#include "game/match/round/RoundNotif.h"
#include "game/match/round/scenery/PlanarReflection.h"

using Engine::Delegate;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

// Relative to the lane, unlike the next value: for a lane at height 0 the new map starts at -50.
constexpr float kSunkenMapDepth = 50;     // a new map rises from this far below the lane
constexpr float kLeavingMapHeight = -45;  // an old map sinks to this world height
constexpr float kRackDelayAfterMap = 0.1f;
constexpr float kRackDelayAfterFrame = 0.5f;
// Compared with a strict "more than": 1000 places still get the normal pin mass, 1001 get the
// light one.
constexpr size_t kHeavyPatternSize = 1000;
const Vector3 kWindfallParticlesOffset{-1.5f, 0.7f, 0};

}  // namespace

// The order matters: the first map is shown from inside this method, and that step already reads
// playerBall for the spawn point and isPlayerLane for the mirrors. Afterwards mapPackIndex is 1,
// so the next change takes the second map.
void Lane::TakeSettings(const LaneSettings& settings) {
    player_ = settings.player;
    playerBall = player_ ? player_->ball : Ref<IBall>();
    mapPackMaps = settings.maps;
    mapPackIndex = 0;
    isPlayerLane = settings.isPlayerLane;
    playerId = player_ ? player_->id : -1;
    if (!mapPackMaps.empty()) {
        MapTransition(mapPackMaps[0], 0);
        mapPackIndex += 1;
        mapTransitionCountInPhase += 1;
    }
}

// Runs after TakeSettings, so on a first Init the pin listener is still empty while the first map
// is shown. That map therefore triggers no delayed rack; the listener's own Init places the pins.
void Lane::TakeComponents() {
    pinListener = GetComponent<PinListener>();
    frameManager = GetComponent<FrameManager>();
    skillManager = GetComponent<SkillManager>();
    lanePosition = transform()->position();
}

// Copies the current map's pin data to the listener and does nothing until both exist. CreateMap
// calls it for each new map, and both Init overloads call it again because the listener was not
// yet known when the first map came up.
void Lane::GivePinsTheMap() {
    PinListener* pins = pinListener.Get();
    Round* round = currentRound.Get();
    if (!pins || !round) return;
    pins->pinResetTransform = round->pinSpawnPoint;
    // A map without a pattern must clear the old one, or the pins would keep the previous map's
    // layout.
    if (round->hasPinPattern)
        pins->pinPattern = round->pinPattern;
    else
        pins->pinPattern.reset();
    pins->pinType = round->pinType;
}

// The ball learns its lane before it is reset, so whatever the reset sets off already finds the
// lane bound.
void Lane::BindBall(BallType ballType) {
    IBall* ball = playerBall.Get();
    if (!ball) return;
    if (auto* laneBall = dynamic_cast<ILaneBall*>(ball)) {
        laneBall->SetLane(this);
        laneBall->SetBallType(ballType);
    }
    ball->Reset(0, false);
}

void Lane::InitCamera() {
    if (!isPlayerLane) return;
    // The cast yields null both for a missing camera and for one without the lane interface, so
    // either case is skipped. lanePosition must have been taken before this point.
    if (auto* camera = dynamic_cast<ILaneCamera*>(LaneScene::Camera()))
        camera->InitBall(playerBall.Get(), lanePosition);
}

void Lane::Init(const LaneSettings& settings, ISkillPicker* skillPicker, RoundNotif* roundNotif) {
    // Drops the subscriptions of an earlier Init first; without this a second Init would make each
    // event run its handler twice.
    Unsubscribe(true);
    TakeSettings(settings);
    TakeComponents();
    IBall* ball = playerBall.Get();
    // Frames are set up before the pins so that frame scoring hears the ball's reset first. The
    // reset in BindBall comes after both and reaches them.
    if (frameManager) frameManager->Init(player_, ball, true);
    GivePinsTheMap();
    if (pinListener) pinListener->Init(frameManager.Get(), ball, true);
    BindBall(settings.ballType);
    if (skillManager) skillManager->Init(ball, frameManager.Get(), skillPicker);
    if (frameManager && roundNotif) {
        frameManager->onExtraLife.Add(
            Delegate<void()>::Bind(roundNotif, &RoundNotif::ShowExtraLifeNotification));
        // Remembered so that Unsubscribe can build the same delegate again and remove it.
        subscribedNotif_ = roundNotif;
    }
    InitCamera();
    if (frameManager) {
        frameManager->onPhaseFinished.Add(Delegate<void()>::Bind(this, &Lane::EndPhase));
        frameManager->onFrameFinished.Add(Delegate<void()>::Bind(this, &Lane::LaneMapTransition));
    }
    if (RoundManager* round = LaneScene::Round()) {
        round->onStartPhase.Add(Delegate<void()>::Bind(this, &Lane::StartDefaultPhase));
        round->onMapSelection.Add(Delegate<void()>::Bind(this, &Lane::LaneMapTransition));
        subscribedRound_ = round;
    }
}

void Lane::Init(const LaneSettings& settings, ISkillPicker* skillPicker, bool pinMassLocked,
                bool autoPinReset, bool withFrameProgression) {
    Unsubscribe(true);
    TakeSettings(settings);
    TakeComponents();
    IBall* ball = playerBall.Get();
    if (frameManager) frameManager->Init(player_, ball, withFrameProgression);
    GivePinsTheMap();
    if (pinListener) pinListener->Init(frameManager.Get(), ball, autoPinReset);
    // Here a finished frame goes straight to the pins' QuickReset instead of LaneMapTransition, so
    // the map stays and only the rack is renewed. The flag tells Unsubscribe that this link
    // exists.
    if (withFrameProgression && frameManager && pinListener) {
        frameManager->onFrameFinished.Add(
            Delegate<void()>::Bind(pinListener.Get(), &PinListener::QuickReset));
        quickResetSubscribed_ = true;
    }
    BindBall(settings.ballType);
    // Skills are set up here only when a picker is given, whereas the league overload does so even
    // with a null picker.
    if (skillPicker && skillManager) skillManager->Init(ball, frameManager.Get(), skillPicker);
    InitCamera();
    const bool heavyPattern = currentRound && currentRound->pinPattern.size() > kHeavyPatternSize;
    // The mass must be set before the lock is taken, because SetPinMass ignores calls once
    // isPinMassLocked is true.
    SetPinMass(heavyPattern ? 0.01f : 0.5f);
    isPinMassLocked = pinMassLocked;
}

// The round can outlive the lane and would otherwise go on calling handlers on a destroyed object.
void Lane::OnDestroy() {
    Unsubscribe(true);
}

// Delegates are removed by building an equal one from the same object and method. Repeated calls
// do no harm, since the references and the flag are cleared as it goes. With withNotice false the
// extra-life link stays, and so does subscribedNotif_, which lets a later full call still remove
// it.
void Lane::Unsubscribe(bool withNotice) {
    if (RoundManager* round = subscribedRound_.Get()) {
        round->onStartPhase.Remove(Delegate<void()>::Bind(this, &Lane::StartDefaultPhase));
        round->onMapSelection.Remove(Delegate<void()>::Bind(this, &Lane::LaneMapTransition));
    }
    subscribedRound_ = nullptr;
    if (FrameManager* frames = frameManager.Get()) {
        frames->onPhaseFinished.Remove(Delegate<void()>::Bind(this, &Lane::EndPhase));
        frames->onFrameFinished.Remove(Delegate<void()>::Bind(this, &Lane::LaneMapTransition));
        if (RoundNotif* notif = subscribedNotif_.Get(); notif && withNotice)
            frames->onExtraLife.Remove(
                Delegate<void()>::Bind(notif, &RoundNotif::ShowExtraLifeNotification));
        if (quickResetSubscribed_ && pinListener)
            frames->onFrameFinished.Remove(
                Delegate<void()>::Bind(pinListener.Get(), &PinListener::QuickReset));
    }
    if (withNotice) subscribedNotif_ = nullptr;
    quickResetSubscribed_ = false;
}

void Lane::StartPhase(int numberOfFrames) {
    Engine::Debug::Log("Start Phase");
    if (IBall* ball = playerBall.Get()) {
        // Only the local player's ball takes input; an opponent's ball is reset and enabled but
        // not made interactable here.
        if (isPlayerLane) ball->SetInteractable(true);
        ball->Reset(0, true);
        ball->SetEnabled(true, true);
    }
    if (frameManager) frameManager->StartPhase(numberOfFrames);
    // The restack skill is copied once per phase start, so a change made during a phase reaches
    // the pins through this line only at the next start.
    if (skillManager && pinListener) pinListener->isRestackEnabled = skillManager->isRestack;
}

void Lane::EndPhase() {
    if (IBall* ball = playerBall.Get()) {
        ball->SetInteractable(false);
        ball->SetEnabled(false, true);
    }
    // Back to 0, which makes the next map change of the lane an immediate one.
    mapTransitionCountInPhase = 0;
    if (isPlayerLane)
        if (CameraMovement* camera = LaneScene::Camera()) camera->SetTravellingMode(true, false);
}

// A phase shows at most two maps. With four maps, Init shows map 1 (count 1), the end of frame 1
// slides in map 2 (count 2), and the end of frame 2 only re-racks. EndPhase sets the count to 0,
// so the next call shows map 3 at once. When the pack is used up, each call re-racks whatever the
// count.
void Lane::LaneMapTransition() {
    if (mapTransitionCountInPhase <= 1 && mapPackIndex < static_cast<int>(mapPackMaps.size())) {
        MapTransition(mapPackMaps[mapPackIndex],
                      mapTransitionCountInPhase == 0 ? 0.0f : kMapTransitionDuration);
        mapPackIndex += 1;
        mapTransitionCountInPhase += 1;
    } else if (pinListener) {
        pinListener->Reset(nullptr, kRackDelayAfterFrame);
    }
}

// On a null result currentMap, currentRound and the pins' data keep their former values. On
// success they refer to the new map at once, even while it is still sliding in.
GameObject* Lane::CreateMap(const Engine::Template& map, Vector3 at) {
    if (!map.IsSet() || !Engine::Templates::Has(map.name)) {
        Engine::Debug::LogWarning("Lane: no map template \"" + map.name + "\"");
        return nullptr;
    }
    GameObject* go = Engine::Instantiate(map, at, Engine::Quaternion::identity(), transform());
    if (!go) return nullptr;
    currentMap = go;
    currentRound = go->GetComponentInChildren<Round>(true);
    if (isPlayerLane)
        for (PlanarReflection* mirror : go->GetComponentsInChildren<PlanarReflection>(true))
            mirror->InitCamera();
    GivePinsTheMap();
    return go;
}

// With a duration of 0.5 the old map sinks from 0 to 0.5 s, the new one rises from 0.5 to 1.0 s,
// and the rack follows 0.1 s later. The caller keeps mapPackIndex and the phase count.
void Lane::MapTransition(const Engine::Template& map, float movementDuration) {
    // The lane's own place (lanePosition is only taken after the first map is shown).
    const Vector3 here = transform()->position();
    // Taken before CreateMap, which overwrites currentMap.
    GameObject* old = currentMap.Get();

    if (movementDuration <= 0) {
        if (old) Engine::Destroy(old);
        if (!CreateMap(map, here)) return;
        if (auto* laneBall = dynamic_cast<ILaneBall*>(playerBall.Get()))
            if (currentRound && currentRound->spawnPoint)
                laneBall->SetSpawnpoint(currentRound->spawnPoint.Get());
        if (pinListener) pinListener->Reset(nullptr, kRackDelayAfterMap);
        return;
    }

    if (pinListener) pinListener->ClearPins();
    if (old) {
        Tweens::MoveY(old->transform(), kLeavingMapHeight, movementDuration)->SetEase(Ease::InExpo);
        // The extra 0.1 s lets the sinking tween finish before its object goes away.
        Engine::Destroy(old, movementDuration + 0.1f);
    }
    GameObject* next = CreateMap(map, here - Vector3::up() * kSunkenMapDepth);
    if (!next) return;
    // The lane or the map may be destroyed before the tween completes, so the callback holds
    // references it can test rather than raw pointers.
    Ref<Lane> self(this);
    Ref<GameObject> shown(next);
    Tweens::MoveY(next->transform(), 0, movementDuration)
        ->SetEase(Ease::OutExpo)
        .SetDelay(movementDuration)
        .OnComplete([self, shown] {
            if (!self || !shown) return;
            // The tween ends at height 0; this puts the map exactly on the lane's own place.
            shown->transform()->SetPosition(self->transform()->position());
            // Read from the map that has just arrived rather than from currentRound, which a later
            // change may have replaced. The spawn point waits until now because the ball moves to
            // it immediately.
            Round* round = shown->GetComponentInChildren<Round>(true);
            if (auto* laneBall = dynamic_cast<ILaneBall*>(self->playerBall.Get()))
                if (round && round->spawnPoint) laneBall->SetSpawnpoint(round->spawnPoint.Get());
            if (self->pinListener) self->pinListener->Reset(nullptr, kRackDelayAfterMap);
        });
}

void Lane::EliminatePlayer() {
    if (IBall* ball = playerBall.Get()) {
        ball->SetEnabled(false, true);
        ball->SetInteractable(false);
        // An opponent's ball is also sent back through a reset; the local player's ball is only
        // disabled.
        if (!isPlayerLane) ball->Reset(0, true);
    }
    if (pinListener) pinListener->DisablePins();
    // The lane takes part in no further phase; the extra-life notice is left as it is.
    Unsubscribe(false);
}

// A single standing pin falls without a draw. With more pins the draw d runs from 0 to 99 and
// succeeds when it does not exceed the chance, so a chance of 30 passes for d = 30 and fails for d
// = 31.
bool Lane::TriggerLaneSkill() {
    if (!skillManager || !skillManager->isWindfall || !pinListener) return false;
    const int standing = pinListener->PinCount();
    if (standing == 0) return false;
    if (standing != 1) {
        const int d = Engine::Random::Range(0, 100);
        if (!(skillManager->windfallChance >= static_cast<float>(d))) return false;
    }
    GameObject* pin = pinListener->RandomPinFall(0);
    if (pin)
        skillManager->PlayParticules(SkillType::Windfall,
                                     pin->transform()->position() + kWindfallParticlesOffset);
    return true;
}

// Shows nothing by itself: the first of the new maps appears at the next LaneMapTransition that
// still has a map change left in its phase.
void Lane::SetMapMack(const std::vector<Engine::Template>& maps) {
    mapPackMaps = maps;
    mapPackIndex = 0;
}

void Lane::Freeze(bool isFrozen) {
    if (IBall* ball = playerBall.Get()) ball->SetInteractable(!isFrozen);
}

void Lane::ResetLane() {
    if (IBall* ball = playerBall.Get()) ball->Reset(1, true);
}

void Lane::SetPinMass(float mass) {
    if (!isPinMassLocked && pinListener) pinListener->SetPinMass(mass);
}

void Lane::LockPinsPhysics(bool isLocked) {
    if (pinListener) pinListener->LockPinsPhysics(isLocked);
}

Engine::Transform* Lane::GetSpawnPoint() const {
    return currentRound ? currentRound->spawnPoint.Get() : nullptr;
}

// Without a pin listener the answer is the zero vector, as it is for the optimal target below.
Vector3 Lane::GetPinTarget(Vector3 point) const {
    return pinListener ? pinListener->GetClosestPinPosition(point) : Vector3::zero();
}

Vector3 Lane::GetOptimalPinTarget() const {
    return pinListener ? pinListener->GetOptimalPinPosition() : Vector3::zero();
}
