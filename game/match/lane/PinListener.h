#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/match/round/PinType.h"

class FrameManager;
class IBall;
class Pin;
class SkillManager;

// The pins of one lane: builds the rack (a triangle of rows or a designer-placed pattern),
// keeps the standing and fallen pins, counts every fallen pin into the lane's frame keeper,
// clears the fallen pins after a throw, re-racks, and gathers the standing pins when the
// Restack skill is on. Every delay is a delayed call filed under this object, and the rack
// is a child of it, so nothing of it outlives the lane. Main thread only.
class PinListener : public Engine::Component {
public:
    // ---- designer values ----
    Engine::Template pinPrefab;
    Engine::Template particlesPrefab;      // its direct children carry particle systems
    std::vector<Engine::Color> pinColors;  // rows from the fifth on, in turn
    // A pattern rack: one pin per transform (position, uniform scale); none = triangle.
    std::optional<std::vector<Engine::Ref<Engine::Transform>>> pinPattern;
    PinType pinType = PinType::Pin;
    bool isRestackEnabled = false;
    Engine::Ref<Engine::Transform> pinResetTransform;
    float pinPadding = 1.4f;
    int numberOfPinRows = 4;
    float currentPinMass = 1;

    // ---- state ----
    std::vector<Engine::Ref<Pin>> fallenPins;  // since the last clean
    std::vector<Engine::Ref<Pin>> pins;        // standing
    Engine::Ref<Engine::Transform> pinParent;  // "Pins", carries the rack
    int fallenPinCount = 0;                    // since the last re-rack
    bool isLocalPlayerLane = false;
    Engine::Ref<FrameManager> frameManager;
    Engine::Ref<SkillManager> skillManager;
    Engine::Ref<IBall> playerBall;

    // After every counted pin.
    Engine::Event<> onPinFall;

    int PinCount() const { return static_cast<int>(pins.size()); }
    int PinTotal() const { return numberOfPinRows * (numberOfPinRows + 1) / 2; }
    Engine::Vector3 PinResetPosition() const;
    bool IsRestackEnabled() const { return isRestackEnabled; }
    void SetIsRestackEnabled(bool value) { isRestackEnabled = value; }

    void OnDestroy() override;

    // Binds the frame keeper and the ball, creates the rack's parent and the first rack;
    // with pinAutoReset the pins are cleared and re-racked at the ball's resets.
    void Init(FrameManager* frames, IBall* ball, bool pinAutoReset);
    void SpawnPins();
    // At the ball's reset (after the frame keeper's own handler).
    void UpdatePins();
    // Removes the fallen pins (and restacks the standing ones with the Restack skill).
    void Clean();
    void RestackPins();
    // Counts a fallen pin; without a pin (a basket) it counts a point only.
    void OnPinFallen(Pin* pin);
    // Removes the whole rack and places a new one after `delay` seconds; a given transform
    // becomes the rack's place.
    void Reset(Engine::Transform* resetTransform, float delay);
    void QuickReset() { Reset(nullptr, 0.5f); }
    // Destroys every object of the rack; the lists stay as they are.
    void ClearPins();
    // Destroys the rack and stops listening to the ball (an eliminated lane).
    void DisablePins();
    void SetPinMass(float mass);
    void LockPinsPhysics(bool locked);
    // Knocks a standing pin chosen at random over after `delay` seconds and returns its
    // object at once (null when none stands).
    Engine::GameObject* RandomPinFall(float delay);
    void PlayFallParticles(Engine::Vector3 position);
    Engine::Vector3 GetClosestPinPosition(Engine::Vector3 point) const;
    Engine::Vector3 GetOptimalPinPosition() const;

    void SetPinPattern(std::optional<std::vector<Engine::Ref<Engine::Transform>>> pattern) {
        pinPattern = std::move(pattern);
    }
    void SetPinType(PinType type) { pinType = type; }
    void SetNumberOfRows(int rows) { numberOfPinRows = rows; }
    void SetResetTransform(Engine::Transform* resetTransform) {
        pinResetTransform = resetTransform;
    }
    void SetTightLayout(bool tight) { pinPadding = tight ? 1.1f : 1.5f; }

private:
    Pin* CreatePin();
    void DestroyRack();
    void StopListening();
    bool listeningToBall_ = false;
};
